/*
 * Turns request forms into the fields to post or into text, and holds the one mapper that every
 * ToObject call shares.
 */
#include "net/http/network_util.h"

#include <fmt/core.h>

namespace dl::NetworkUtil {

FormFields DictionaryToWWWForm(const RequestForm& form) {
  FormFields fields;
  for (const auto& [key, value] : form) {
    // A none is dropped here, but an empty text is still posted.
    if (!value.IsNone()) fields.emplace_back(key, value.Text());
  }
  return fields;
}

std::string DictionaryToString(const RequestForm& form) {
  std::string text;
  for (const auto& [key, value] : form) text += fmt::format("{} : {}    ", key, value.Text());
  return text;
}

JsonMapper& MainJasonMapper() {
  static JsonMapper mapper;
  return mapper;
}

}  // namespace dl::NetworkUtil
