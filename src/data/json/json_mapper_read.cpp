/*
 * Turns JSON text into typed values by pulling tokens from one tokenizer and dispatching on the
 * target's TypeInfo. JsonMapper::Read resets the target and hands it to a LenientReader, which
 * calls itself for the entries of lists, dictionaries and records. All levels share the tokenizer
 * and its current token, so each has to consume exactly its own value before it returns.
 */
#include <cmath>
#include <istream>
#include <iterator>
#include <limits>

#include "data/json/json_mapper.h"
#include "foundation/parse.h"
#include "foundation/value_exceptions.h"

namespace dl {
namespace {

[[noreturn]] void FailOverflow() {
  throw OverflowException("The number does not fit the field's type");
}

/// Reads values into targets that are in their default state.
class LenientReader {
 public:
  explicit LenientReader(std::string_view text) : tokens_(text) {}

  void ReadText(ValueRef target) {
    // Empty text gives End at once, and the target keeps the state it was reset to.
    if (const JsonToken first = tokens_.Next(); first != JsonToken::End) Read(first, target);
    tokens_.Next();  // Fails on anything that follows the value.
  }

 private:
  void Read(JsonToken token, ValueRef target) {
    switch (target.type->kind) {
      case TypeKind::Bool:
        target.As<bool>() = token == JsonToken::Boolean && tokens_.Boolean();
        break;
      case TypeKind::Int:
        target.As<int>() = IntOf(token);
        break;
      case TypeKind::Long:
        target.As<std::int64_t>() = LongOf(token);
        break;
      case TypeKind::OtherInteger:
        // The store has already written the cast value when it reports a misfit, so a failure
        // leaves that value in the target.
        if (!target.type->integer.store(target.address, LongOf(token))) FailOverflow();
        break;
      case TypeKind::Float:
        target.As<float>() = static_cast<float>(DoubleOf(token));
        break;
      case TypeKind::Double:
        target.As<double>() = DoubleOf(token);
        break;
      case TypeKind::Text:
        if (token == JsonToken::String) target.As<std::string>() = tokens_.Text();
        break;
      case TypeKind::Json:
        // ReadWrapper has consumed the value up to its closing token, so this must not reach the
        // SkipValue below.
        target.As<JsonData>() = ReadWrapper([] { return JsonData(); }, tokens_, token);
        return;
      case TypeKind::Nullable:
        // The content is created only once a value is certain, so a mismatch leaves the nullable
        // empty.
        if (GivesValue(token, target.type->element().kind)) return Read(token, Emplace(target));
        break;
      case TypeKind::List:
        if (token == JsonToken::ArrayStart) return ReadList(target);
        break;
      case TypeKind::Dictionary:
        if (token == JsonToken::ObjectStart) return ReadDictionary(target);
        break;
      case TypeKind::Record:
        if (token == JsonToken::ObjectStart) return ReadRecord(target);
        break;
      case TypeKind::Character:
      case TypeKind::Date:
      case TypeKind::Enum:
        break;
    }
    // Both scalars that were just read and values of the wrong kind end here. For an opening token
    // the nested content must be passed over, or the caller would take it for its own next entry.
    tokens_.SkipValue(token);
  }

  /// Whether a nullable of that kind gets a value. Text does from every scalar, even from a null.
  static bool GivesValue(JsonToken token, TypeKind kind) {
    if (kind == TypeKind::List) return token == JsonToken::ArrayStart;
    if (kind == TypeKind::Record || kind == TypeKind::Dictionary) {
      return token == JsonToken::ObjectStart;
    }
    // For an optional int, [1] leaves it empty, whereas a string that is no number fills it with
    // 0.
    if (token == JsonToken::ArrayStart || token == JsonToken::ObjectStart) {
      return kind == TypeKind::Json;
    }
    return token != JsonToken::Null || kind == TypeKind::Text;
  }

  void ReadList(ValueRef list) {
    const TypeInfo& element = list.type->element();
    for (JsonToken token = tokens_.Next(); token != JsonToken::ArrayEnd; token = tokens_.Next()) {
      // Every element gets an entry, even one of the wrong kind: [1, [2], 3] read as ints gives 1,
      // 0, 3. The entry's address is used up before the next append, which may move a vector's
      // elements.
      const ValueRef entry = {&element, list.type->list.append(list.address)};
      // Lists of dice are the bulk of the larger replies, and need none of the leniency.
      if (token == JsonToken::Int && element.kind == TypeKind::Int) {
        entry.As<int>() = IntOf(token);
      } else {
        Read(token, entry);
      }
    }
  }

  void ReadDictionary(ValueRef dictionary) {
    while (tokens_.Next() == JsonToken::PropertyName) {
      const ValueRef entry = AddEntry(dictionary, tokens_.Text());
      Read(tokens_.Next(), entry);
    }
  }

  void ReadRecord(ValueRef record) {
    while (tokens_.Next() == JsonToken::PropertyName) {
      if (const FieldInfo* info = record.type->FindField(tokens_.Text())) {
        const ValueRef field = FieldOf(record, *info);
        // A name may occur twice in the text, and the reset makes the later value replace a list
        // instead of extending it. It also drops the default that the record declares, so a null
        // gives an int field 0.
        field.type->reset(field.address);
        Read(tokens_.Next(), field);
      } else {
        ReadPropertyOrSkip(record);
      }
    }
  }

  void ReadPropertyOrSkip(ValueRef record) {
    for (const PropertyInfo& property : record.type->properties) {
      if (property.name != tokens_.Text()) continue;
      // A property has no address inside the record, so its value is read into a temporary that
      // the setter then receives.
      const OwnedValue value(property.type());
      Read(tokens_.Next(), value.Get());
      // Without a setter the value has still been read, which keeps the tokens in step, and the
      // result is dropped.
      if (property.set) property.set(record.address, value.Get().address);
      return;
    }
    tokens_.SkipValue(tokens_.Next());
  }

  int IntOf(JsonToken token) const {
    if (token == JsonToken::Int) return static_cast<int>(tokens_.Integer());
    // A string that TryParseInt rejects gives 0, whereas the number 3000000000 fails the range
    // check below.
    if (token == JsonToken::String) return TryParseInt(tokens_.Text()).value_or(0);
    const std::int64_t value = LongOf(token);
    if (!std::in_range<int>(value)) FailOverflow();
    return static_cast<int>(value);
  }

  std::int64_t LongOf(JsonToken token) const {
    switch (token) {
      case JsonToken::Int:
      case JsonToken::Long:
      case JsonToken::Boolean:
        return tokens_.Integer();
      case JsonToken::Double: {
        constexpr double kLowest = std::numeric_limits<std::int64_t>::min();
        const double rounded = std::nearbyint(tokens_.Double());  // Ties go to the even number.
        // The lowest value, -2^63, is exact as a double but the highest, 2^63 - 1, is not. The
        // upper bound is therefore -kLowest itself, excluded: 9.3e18 fails, as 2^63 is about
        // 9.22e18.
        if (rounded < kLowest || rounded >= -kLowest) FailOverflow();
        return static_cast<std::int64_t>(rounded);
      }
      case JsonToken::String:
        return TryParseLong(tokens_.Text()).value_or(0);
      default:
        return 0;
    }
  }

  double DoubleOf(JsonToken token) const {
    if (token == JsonToken::Double) return tokens_.Double();
    if (token == JsonToken::String) return ParseDouble(tokens_.Text());
    return static_cast<double>(LongOf(token));
  }

  JsonTokenizer tokens_;
};

}  // namespace

JsonMapper& JsonMapper::Instance() {
  static JsonMapper mapper;
  return mapper;
}

// Takes one value and does not look at what follows it, unlike the overload for text.
JsonData JsonMapper::ToObject(JsonTokenizer& tokens) {
  return ToWrapper([] { return JsonData(); }, tokens);
}

JsonData JsonMapper::ToObject(std::istream& stream) {
  return ToObject(std::string(std::istreambuf_iterator<char>(stream), {}));
}

void JsonMapper::Read(std::string_view text, ValueRef target) {
  // The reader expects a default target, so earlier content goes first and is lost even when the
  // text then fails to parse.
  target.type->reset(target.address);
  LenientReader(text).ReadText(target);
}

}  // namespace dl
