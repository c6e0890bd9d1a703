/*
 * Parses the bundled resource on first access, a missing one as empty text, and keeps the result.
 */
#include "net/env/game_version_info.h"

#include "data/json/json_mapper.h"
#include "engine/resources.h"

namespace dl {

const Conf& GameVersionInfo::ConfData() {
  if (!confData_) {
    confData_ =
        JsonMapper::Instance().ToObject<Conf>(Resources::LoadText("Conf/conf").value_or(""));
  }
  return *confData_;
}

}  // namespace dl
