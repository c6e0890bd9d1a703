/*
 * Finds a record's field by its wire name in the run-time description, then reads it as an int or
 * overwrites it with converted JSON.
 */
#include "data/json/record_fields.h"

#include <fmt/core.h>

#include "data/json/json_util.h"
#include "engine/exception.h"

namespace dl::record_detail {

int ReadIntField(ValueRef record, std::string_view name) {
  const FieldInfo* field = record.type->FindField(name);
  // The kind is checked here because As<int>() is an unchecked cast.
  if (!field || field->type().kind != TypeKind::Int) {
    throw Exception(fmt::format("{} has no int field '{}'", record.type->name(), name));
  }
  return FieldOf(record, *field).As<int>();
}

bool WriteField(ValueRef record, std::string_view name, const JsonData& value) {
  const FieldInfo* field = record.type->FindField(name);
  if (!field) return false;
  const OwnedValue converted(field->type());
  // The conversion fills a temporary, so an exception here skips the move below and the record is
  // never half written.
  JsonUtil::JsonDataToObject(converted.Get(), value);
  converted.MoveTo(FieldOf(record, *field));
  return true;
}

}  // namespace dl::record_detail
