/*
 * Converts a JsonData tree into a typed value and throws where the kinds do not match.
 * JsonDataToObject resets the target, has Accepts check the kind, and then calls itself for
 * contents, elements and members, with FillRecord handling the fields of a record. Accepts and the
 * switch have to stay in step, because JsonData's getters want exactly their kind.
 */
#include "data/json/json_util.h"

#include <fmt/core.h>

#include "engine/exception.h"

namespace dl::JsonUtil {
namespace {

bool Accepts(TypeKind kind, const JsonData& value) {
  const bool whole = value.IsInt() || value.IsLong();
  switch (kind) {
    case TypeKind::Int:
    case TypeKind::Long:
      return whole;
    case TypeKind::Float:
    case TypeKind::Double:
      return whole || value.IsDouble();
    case TypeKind::Bool:
      return value.IsBoolean();
    case TypeKind::Text:
      return value.IsString();
    case TypeKind::List:
      return value.IsArray();
    case TypeKind::Dictionary:
    case TypeKind::Record:
      return value.IsObject();
    // A nullable passes here because its content is checked when JsonDataToObject is called for
    // it.
    default:
      return true;
  }
}

std::int64_t WholeNumber(const JsonData& value) {
  // GetLong fails on an Int, so the held kind picks the getter. The value must be one of the two,
  // which Accepts has made sure of.
  return value.IsInt() ? value.GetInt() : value.GetLong();
}

double Number(const JsonData& value) {
  return value.IsDouble() ? value.GetDouble() : static_cast<double>(WholeNumber(value));
}

// Goes by the record's fields, so members of the object that match no field are ignored.
void FillRecord(ValueRef record, const JsonData& object) {
  for (const FieldInfo& info : record.type->fields) {
    const ValueRef field = FieldOf(record, info);
    if (object.ContainsKey(info.name)) {
      JsonDataToObject(field, object[info.name]);
    } else if (field.type->kind == TypeKind::Nullable) {
      // A nullable that the object lacks gets default content, whereas one that is given as null
      // stays empty.
      Emplace(field);
    } else {
      field.type->reset(field.address);
    }
  }
}

}  // namespace

void JsonDataToObject(ValueRef target, const JsonData& value) {
  const TypeInfo& type = *target.type;
  type.reset(target.address);
  // This comes before the check of kinds, so a null is accepted for every target.
  if (value.IsNone()) return;
  if (!Accepts(type.kind, value)) {
    throw Exception(fmt::format("taget type is {}{} but get json data type {}",
                                type.kind == TypeKind::Record ? "" : "$", type.name(),
                                NameOf(value.GetJsonType())));
  }

  switch (type.kind) {
    case TypeKind::Bool:
      target.As<bool>() = value.GetBoolean();
      break;
    case TypeKind::Int:
      target.As<int>() = static_cast<int>(WholeNumber(value));
      break;
    case TypeKind::Long:
      target.As<std::int64_t>() = WholeNumber(value);
      break;
    case TypeKind::Float:
      target.As<float>() = static_cast<float>(Number(value));
      break;
    case TypeKind::Double:
      target.As<double>() = Number(value);
      break;
    case TypeKind::Text:
      target.As<std::string>() = value.GetString();
      break;
    case TypeKind::Json:
      // The copy shares the entries of an object or array with the source, so a later change
      // through either shows in both.
      target.As<JsonData>() = value;
      break;
    case TypeKind::Nullable:
      JsonDataToObject(Emplace(target), value);
      break;
    case TypeKind::List:
      for (const JsonData& element : value.Elements()) JsonDataToObject(Append(target), element);
      break;
    case TypeKind::Dictionary:
      for (const auto& [name, member] : value.Members()) {
        JsonDataToObject(AddEntry(target, name), member);
      }
      break;
    case TypeKind::Record:
      FillRecord(target, value);
      break;
    case TypeKind::Character:
    case TypeKind::Date:
    case TypeKind::Enum:
    case TypeKind::OtherInteger:
      break;
  }
}

}  // namespace dl::JsonUtil
