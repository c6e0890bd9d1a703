#include "platform/settings.h"

#include "engine/immortal.h"
#include "engine/resources.h"
#include "platform/key_value_text.h"

namespace dl::Settings {
namespace {

struct State {
  KeyValues values = ParseKeyValues(Resources::LoadText("settings").value_or("")).values;
};

}  // namespace

std::string Get(std::string_view key) {
  const KeyValues& values = Immortal<State>().values;
  const auto found = values.find(key);
  return found != values.end() ? found->second : "";
}

void Override(std::string_view key, std::string_view value) {
  Immortal<State>().values[std::string(key)] = value;
}

}  // namespace dl::Settings
