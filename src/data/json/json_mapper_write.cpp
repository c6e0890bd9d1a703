/*
 * Writes any described value as JSON by dispatching on its TypeInfo. JsonMapper::Write starts
 * WriteValue at depth 0, and lists, dictionaries and records call it again for each entry, one
 * level deeper. Everything goes to the same writer as it is met, so a failure midway leaves a
 * caller's writer with unfinished JSON.
 */
#include "data/json/json_mapper.h"
#include "foundation/time/date_time.h"
#include "platform/json/json_writer.h"

namespace dl {
namespace {

// The outermost value has depth 0 and depth 100 is still written. So 101 lists inside one another
// pass only if the innermost is empty, since its elements would be at 101. The limit also ends the
// recursion when shared pointers make a record contain itself.
constexpr int kMaxNestingDepth = 100;

void WriteValue(ValueRef value, JsonWriter& writer, int depth);

void WriteInteger(ValueRef value, JsonWriter& writer) {
  // The bits of a negative number survive the trip through the unsigned type: -1 is loaded as 2^64
  // - 1 and the cast back gives -1. Enumerations come this way too and are written as numbers.
  const std::uint64_t bits = value.type->integer.load(value.address);
  if (value.type->integer.isSigned) return writer.WriteInteger(static_cast<std::int64_t>(bits));
  writer.WriteUnsigned(bits);
}

void WriteList(ValueRef list, JsonWriter& writer, int depth) {
  writer.WriteArrayStart();
  for (std::size_t index = 0; index < list.type->list.size(list.address); ++index) {
    WriteValue(ElementOf(list, index), writer, depth + 1);
  }
  writer.WriteArrayEnd();
}

void WriteDictionary(ValueRef dictionary, JsonWriter& writer, int depth) {
  const TypeInfo& type = *dictionary.type;
  auto writeEntry = [&](const void* keyAddress, void* value) {
    // A ValueRef holds a mutable address, hence the cast, but the key is only read.
    const ValueRef key = {&type.dictionary.key(), const_cast<void*>(keyAddress)};
    // A key that is no text is named by its own JSON text, so the int key 7 becomes the name "7".
    writer.WritePropertyName(key.type->kind == TypeKind::Text ? key.As<std::string>()
                                                              : JsonMapper::Write(key));
    WriteValue({&type.element(), value}, writer, depth + 1);
  };
  // The visitor has no captures so that it can be passed as a plain function pointer; writeEntry,
  // which has them, travels as the context.
  const auto visit = [](void* context, const void* key, void* value) {
    (*static_cast<decltype(writeEntry)*>(context))(key, value);
  };
  writer.WriteObjectStart();
  type.dictionary.forEach(dictionary.address, visit, &writeEntry);
  writer.WriteObjectEnd();
}

void WriteRecord(ValueRef record, JsonWriter& writer, int depth) {
  writer.WriteObjectStart();
  for (const PropertyInfo& property : record.type->properties) {
    // A getter's result has no address in the record, so it is put into a temporary of the
    // property's type first.
    const OwnedValue value(property.type());
    property.get(record.address, value.Get().address);
    writer.WritePropertyName(property.name);
    WriteValue(value.Get(), writer, depth + 1);
  }
  for (const FieldInfo& field : record.type->fields) {
    writer.WritePropertyName(field.name);
    WriteValue(FieldOf(record, field), writer, depth + 1);
  }
  writer.WriteObjectEnd();
}

void WriteValue(ValueRef value, JsonWriter& writer, int depth) {
  // A nullable is no level of its own, and the message should name what it holds.
  if (depth > kMaxNestingDepth && value.type->kind != TypeKind::Nullable) {
    throw JsonException("Max allowed object depth reached while trying to export from type " +
                        value.type->name());
  }
  switch (value.type->kind) {
    case TypeKind::Bool:
      return writer.WriteBoolean(value.As<bool>());
    case TypeKind::Int:
      return writer.WriteInteger(value.As<int>());
    case TypeKind::Long:
      return writer.WriteInteger(value.As<std::int64_t>());
    case TypeKind::Float:
      return writer.WriteDouble(value.As<float>());
    case TypeKind::Double:
      return writer.WriteDouble(value.As<double>());
    case TypeKind::Text:
      return writer.WriteString(value.As<std::string>());
    case TypeKind::Json:
      // The nesting inside a JsonData is not counted here, because it writes itself.
      return value.As<JsonData>().ToJson(writer);
    case TypeKind::Character:
      return writer.WriteString({&value.As<char>(), 1});
    case TypeKind::Date:
      return writer.WriteString(value.As<DateTime>().ToString());
    case TypeKind::Enum:
    case TypeKind::OtherInteger:
      return WriteInteger(value, writer);
    case TypeKind::Nullable:
      // An empty nullable is written as null, so its name still appears in a record.
      if (const ValueRef content = ContentOf(value)) return WriteValue(content, writer, depth);
      return writer.WriteNull();
    case TypeKind::List:
      return WriteList(value, writer, depth);
    case TypeKind::Dictionary:
      return WriteDictionary(value, writer, depth);
    case TypeKind::Record:
      return WriteRecord(value, writer, depth);
  }
}

}  // namespace

std::string JsonMapper::Write(ValueRef value) {
  JsonWriter writer;
  Write(value, writer);
  return writer.Text();
}

void JsonMapper::Write(ValueRef value, JsonWriter& writer) {
  WriteValue(value, writer, 0);
}

}  // namespace dl
