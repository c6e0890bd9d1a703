/// The strict conversion of a parsed JSON value, for the values of change records. Where the mapper
/// would put a neutral value for the wrong kind of JSON, this fails.
#pragma once

#include "data/json/json_data.h"
#include "data/json/record.h"

namespace dl::JsonUtil {

/// A null, and a field that the object lacks, give the type's empty value, whatever default the
/// record declares. A failure leaves `target` partly written.
void JsonDataToObject(ValueRef target, const JsonData& value);

template <class T>
T JsonDataToObject(const JsonData& value) {
  T result{};
  JsonDataToObject(ValueRef::To(result), value);
  return result;
}

}  // namespace dl::JsonUtil
