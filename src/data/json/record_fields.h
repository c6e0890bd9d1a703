/// A record's fields by name, for the tables and change records that name a field in their data.
#pragma once

#include <string_view>

#include "data/json/json_data.h"
#include "data/json/record.h"

namespace dl {

namespace record_detail {
int ReadIntField(ValueRef record, std::string_view name);
bool WriteField(ValueRef record, std::string_view name, const JsonData& value);
}  // namespace record_detail

template <class Record>
bool HasField(std::string_view name) {
  return TypeOf<Record>().FindField(name) != nullptr;
}

/// Fails unless the record has an `int` field of that name.
template <class Record>
int GetIntField(const Record& record, std::string_view name) {
  return record_detail::ReadIntField(ValueRef::To(record), name);
}

/// Stores the value, strictly converted to the field's type; a conversion that fails leaves the
/// field as it was. False when the record has no such field.
template <class Record>
bool SetField(Record& record, std::string_view name, const JsonData& value) {
  return record_detail::WriteField(ValueRef::To(record), name, value);
}

}  // namespace dl
