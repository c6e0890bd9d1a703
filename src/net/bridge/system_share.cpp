#include "net/bridge/system_share.h"

#include "data/json/json_data.h"
#include "net/bridge/native_bridge.h"

namespace dl::SystemShare {

void Share(const std::string& title, const std::string& content, const std::string& dialogTitle) {
  const JsonData sheet =
      JsonData::Object({{"title", title}, {"content", content}, {"dialogTitle", dialogTitle}});
  NativeBridge::SyncCall("SystemShareNative", "Share", sheet.ToJson());
}

}  // namespace dl::SystemShare
