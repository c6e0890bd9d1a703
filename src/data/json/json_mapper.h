/// JSON text to records and back, by the records' exact field names (see record.h).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "data/json/json_data.h"
#include "data/json/json_wrapper.h"
#include "data/json/record.h"
#include "platform/json/json_exception.h"

namespace dl {

/// Reading is lenient, and the servers rely on it: an unknown name is skipped, a field that the
/// text lacks keeps its default, a number may come as a string, and a value of any other wrong kind
/// gives the field's empty value. Only text that is no JSON, a number out of range, a string that
/// is no fraction where one is wanted, and a repeated dictionary key fail.
///
/// A mapper holds no state, so any thread may use any of them.
class JsonMapper {
 public:
  static JsonMapper& Instance();

  /// Ask for a `std::optional` to tell an empty record from text that holds none.
  template <class T = JsonData>
  static T ToObject(std::string_view text) {
    T value{};
    Read(text, ValueRef::To(value));
    return value;
  }

  static JsonData ToObject(JsonTokenizer& tokens);
  static JsonData ToObject(std::istream& stream);

  template <class Factory>
  static auto ToWrapper(const Factory& factory, JsonTokenizer& tokens) {
    return ReadWrapper(factory, tokens, tokens.Next());
  }

  template <class T>
  static std::string ToJson(const T& value) {
    return Write(ValueRef::To(value));
  }

  template <class T>
  static void ToJson(const T& value, JsonWriter& writer) {
    Write(ValueRef::To(value), writer);
  }

  /// The same for a type that is known only at run time.
  static void Read(std::string_view text, ValueRef target);
  static std::string Write(ValueRef value);
  static void Write(ValueRef value, JsonWriter& writer);
};

}  // namespace dl
