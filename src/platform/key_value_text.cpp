#include "platform/key_value_text.h"

#include "engine/strings.h"
#include "platform/url.h"

namespace dl {

KeyValueText ParseKeyValues(std::string_view text) {
  KeyValueText parsed;
  for (std::string_view line : Split(text, "\n")) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      parsed.damaged = true;
      continue;
    }
    parsed.values[std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
  }
  return parsed;
}

std::string WriteEncodedKeyValues(const KeyValues& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    text += Url::Encode(key) + " = " + Url::Encode(value) + '\n';
  }
  return text;
}

KeyValueText ParseEncodedKeyValues(std::string_view text) {
  const KeyValueText encoded = ParseKeyValues(text);
  KeyValueText decoded{.damaged = encoded.damaged};
  for (const auto& [key, value] : encoded.values) {
    decoded.values[Url::Decode(key)] = Url::Decode(value);
  }
  return decoded;
}

}  // namespace dl
