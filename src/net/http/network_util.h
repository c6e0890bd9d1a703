/// Forms as they travel and as they are logged, and the mapper that reads the replies.
#pragma once

#include <string>
#include <string_view>

#include "data/json/json_mapper.h"
#include "net/http/request_form.h"
#include "platform/url.h"

namespace dl::NetworkUtil {

/// The fields that are posted: those whose value is not none.
FormFields DictionaryToWWWForm(const RequestForm& form);

/// "key : value    " for every field. It masks nothing; see `NetworkLog`.
std::string DictionaryToString(const RequestForm& form);

JsonMapper& MainJasonMapper();

template <class T>
T ToObject(std::string_view json) {
  return MainJasonMapper().ToObject<T>(json);
}

}  // namespace dl::NetworkUtil
