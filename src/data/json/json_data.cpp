/*
 * Holds one JSON value whose type is chosen at run time, and reads, edits and writes it. The value
 * is a variant, in which objects and arrays sit behind shared pointers, reached through Members
 * and Elements. The editing overloads of these two turn an empty value into the container asked
 * for, while the const ones leave it empty and return a static empty container; a value of another
 * type makes them throw. The plain getters demand the exact type, whereas TryGet converts through
 * text.
 */
#include "data/json/json_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/strings.h"
#include "foundation/argument_exceptions.h"
#include "foundation/parse.h"
#include "foundation/value_exceptions.h"
#include "platform/json/json_writer.h"

namespace dl {
namespace {

// The limit is exclusive. Insert passes the size plus 1, so with 3 elements index 3 is allowed and
// appends, while 4 throws.
void CheckIndex(int index, std::size_t limit) {
  if (index < 0 || static_cast<std::size_t>(index) >= limit) {
    throw ArgumentOutOfRangeException(fmt::format("Index {} is out of range", index));
  }
}

bool ParseBoolean(std::string_view text) {
  const auto spells = [word = Trim(text)](std::string_view lower) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which bytes
    // of UTF-8 text can be in a plain char.
    return std::ranges::equal(word, lower, {}, [](unsigned char c) { return std::tolower(c); });
  };
  // The digits are compared untrimmed, the words trimmed and in any case, so " True " is true
  // while " 1 " throws.
  if (text == "1" || spells("true")) return true;
  if (text == "0" || spells("false")) return false;
  throw FormatException(fmt::format("'{}' is not a boolean", text));
}

}  // namespace

std::string_view NameOf(JsonType type) {
  // The names must stand in the order of the enum, whose value is the index.
  constexpr std::array kNames = {"None", "Object", "Array",  "String",
                                 "Int",  "Long",   "Double", "Boolean"};
  return kNames.at(static_cast<std::size_t>(type));
}

JsonData JsonData::Object(std::initializer_list<std::pair<std::string, JsonData>> members) {
  JsonData object;
  object.value_ = std::make_shared<MemberMap>(members);
  return object;
}

JsonData JsonData::Array(std::initializer_list<JsonData> elements) {
  JsonData array;
  array.value_ = std::make_shared<ElementList>(elements);
  return array;
}

// Matches the held type exactly, with no widening: an int held where a long or a double is asked
// for throws. `Failure` picks the exception, so that the conversion operators can throw
// InvalidCastException from the same check.
template <class T, class Failure>
const T& JsonData::Expect(const char* failure) const {
  if (const T* held = std::get_if<T>(&value_)) return *held;
  throw Failure(failure);
}

const std::string& JsonData::GetString() const {
  return Expect<std::string>("JsonData instance doesn't hold a string");
}

int JsonData::GetInt() const {
  return Expect<int>("JsonData instance doesn't hold an int");
}

std::int64_t JsonData::GetLong() const {
  return Expect<std::int64_t>("JsonData instance doesn't hold a long");
}

double JsonData::GetDouble() const {
  return Expect<double>("JsonData instance doesn't hold a double");
}

bool JsonData::GetBoolean() const {
  return Expect<bool>("JsonData instance doesn't hold a boolean");
}

JsonData::operator std::string() const {
  return Expect<std::string, InvalidCastException>("Instance of JsonData doesn't hold a string");
}

JsonData::operator int() const {
  return Expect<int, InvalidCastException>("Instance of JsonData doesn't hold an int");
}

JsonData::operator std::int64_t() const {
  return Expect<std::int64_t, InvalidCastException>("Instance of JsonData doesn't hold an long");
}

JsonData::operator double() const {
  return Expect<double, InvalidCastException>("Instance of JsonData doesn't hold a double");
}

void JsonData::SetJsonType(JsonType type) {
  // Asking for the present type keeps the content; a change of type replaces it with an empty or
  // zero value.
  if (type == GetJsonType()) return;
  switch (type) {
    case JsonType::None:
      value_ = std::monostate();
      break;
    case JsonType::Object:
      *this = Object();
      break;
    case JsonType::Array:
      *this = Array();
      break;
    case JsonType::String:
      SetString({});
      break;
    case JsonType::Int:
      SetInt(0);
      break;
    case JsonType::Long:
      SetLong(0);
      break;
    case JsonType::Double:
      SetDouble(0);
      break;
    case JsonType::Boolean:
      SetBoolean(false);
      break;
  }
}

JsonData::MemberMap& JsonData::Members() {
  if (IsNone()) SetJsonType(JsonType::Object);
  // The const overload checks the type. Casting its result is allowed because the map itself was
  // not created const.
  return const_cast<MemberMap&>(std::as_const(*this).Members());
}

const JsonData::MemberMap& JsonData::Members() const {
  static const MemberMap kNoMembers;
  if (IsNone()) return kNoMembers;
  return *Expect<SharedMembers>("Instance of JsonData is not a dictionary");
}

const JsonData& JsonData::operator[](std::string_view name) const {
  const auto member = Members().find(name);
  if (member != Members().end()) return member->second;
  throw KeyNotFoundException(fmt::format("JsonData has no member '{}'", name));
}

std::vector<std::string> JsonData::Keys() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : Members()) names.push_back(name);
  return names;
}

std::vector<JsonData> JsonData::Values() const {
  std::vector<JsonData> values;
  for (const auto& [name, value] : Members()) values.push_back(value);
  return values;
}

void JsonData::Set(std::string name, JsonData value) {
  Members().insert_or_assign(std::move(name), std::move(value));
}

void JsonData::Add(std::string name, JsonData value) {
  // Members() makes an empty value an object here, where Count() would throw.
  Insert(static_cast<int>(Members().size()), std::move(name), std::move(value));
}

void JsonData::Insert(int index, std::string name, JsonData value) {
  MemberMap& members = Members();
  CheckIndex(index, members.size() + 1);
  // A duplicate name is refused, whereas Set replaces the member. The name is copied in, since the
  // message still needs it.
  if (!members.insert(members.begin() + index, {name, std::move(value)})) {
    throw ArgumentException(fmt::format("JsonData already has a member '{}'", name));
  }
}

// A missing or null member gives the fallback, but one that is present and does not parse throws.
// The string "12" and the int 12 both give the int 12, while the int 2 read as a boolean throws.
template <class T>
T JsonData::TryGet(std::string_view name, T fallback) const {
  const auto found = Members().find(name);
  // None must be caught here, because its ToString gives a descriptive text that would pass for a
  // real string.
  if (found == Members().end() || found->second.IsNone()) return fallback;
  const JsonData& member = found->second;
  if constexpr (std::same_as<T, JsonData>) {
    return member;
  } else if constexpr (std::same_as<T, std::string>) {
    return member.ToString();
  } else if constexpr (std::same_as<T, bool>) {
    return ParseBoolean(member.ToString());
  } else if constexpr (std::same_as<T, int>) {
    return ParseInt(member.ToString());
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return ParseLong(member.ToString());
  } else {
    return static_cast<T>(ParseDouble(member.ToString()));
  }
}

// The template's body is in this file, so other files can link only to the types instantiated
// here.
template JsonData JsonData::TryGet(std::string_view, JsonData) const;
template std::string JsonData::TryGet(std::string_view, std::string) const;
template bool JsonData::TryGet(std::string_view, bool) const;
template int JsonData::TryGet(std::string_view, int) const;
template std::int64_t JsonData::TryGet(std::string_view, std::int64_t) const;
template float JsonData::TryGet(std::string_view, float) const;
template double JsonData::TryGet(std::string_view, double) const;

// A string literal would otherwise deduce `const char*`, which has no instantiation above.
std::string JsonData::TryGet(std::string_view name, const char* fallback) const {
  return TryGet<std::string>(name, fallback);
}

JsonData::ElementList& JsonData::Elements() {
  if (IsNone()) SetJsonType(JsonType::Array);
  return const_cast<ElementList&>(std::as_const(*this).Elements());
}

const JsonData::ElementList& JsonData::Elements() const {
  static const ElementList kNoElements;
  if (IsNone()) return kNoElements;
  return *Expect<SharedElements>("Instance of JsonData is not a list");
}

int JsonData::Add(JsonData value) {
  Elements().push_back(std::move(value));
  return Count() - 1;
}

void JsonData::Insert(int index, JsonData value) {
  ElementList& elements = Elements();
  CheckIndex(index, elements.size() + 1);
  elements.insert(elements.begin() + index, std::move(value));
}

// Gives the first match by Equals, or -1. An empty value has no elements and gives -1 too.
int JsonData::IndexOf(const JsonData& value) const {
  const ElementList& elements = Elements();
  const auto found = std::find_if(elements.begin(), elements.end(),
                                  [&](const JsonData& element) { return element.Equals(value); });
  return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

bool JsonData::RemoveElement(const JsonData& value) {
  const int index = IndexOf(value);
  if (index >= 0) RemoveAt(index);
  return index >= 0;
}

// An empty value throws here, although the const Members() and Elements() read it as having no
// entries.
int JsonData::Count() const {
  if (IsObject()) return static_cast<int>(Members().size());
  if (IsArray()) return static_cast<int>(Elements().size());
  throw InvalidOperationException("The JsonData instance has to be initialized first");
}

JsonData& JsonData::EntryAt(int index) const {
  // Count() throws for anything but an object or an array, so the std::get calls below find the
  // type they name.
  CheckIndex(index, Count());
  if (IsArray()) return (*std::get<SharedElements>(value_))[index];
  return std::get<SharedMembers>(value_)->begin()[index].second;
}

void JsonData::RemoveAt(int index) {
  CheckIndex(index, Count());
  if (IsArray()) {
    Elements().erase(Elements().begin() + index);
  } else {
    Members().erase(Members().begin() + index);
  }
}

// The type is kept, so a cleared object is still an object. Other values are left as they are.
void JsonData::Clear() {
  if (IsObject()) Members().clear();
  if (IsArray()) Elements().clear();
}

bool JsonData::Equals(const JsonData& other) const {
  const auto isNaN = [](const JsonData& data) {
    return data.IsDouble() && std::isnan(data.GetDouble());
  };
  // Shared pointers compare by identity, so two arrays with equal content in separate containers
  // are unequal. So are the int 1 and the double 1, being different alternatives. NaN differs from
  // itself, hence the extra test, without which IndexOf could not find one.
  return value_ == other.value_ || (isNaN(*this) && isNaN(other));
}

std::string JsonData::ToString() const {
  switch (GetJsonType()) {
    case JsonType::Object:
      return "JsonData object";
    case JsonType::Array:
      return "JsonData array";
    case JsonType::String:
      return GetString();
    case JsonType::Int:
      return std::to_string(GetInt());
    case JsonType::Long:
      return std::to_string(GetLong());
    case JsonType::Double:
      // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 3.0 gives "3",
      // which TryGet can then read as an int.
      return fmt::format("{:.15G}", GetDouble());
    case JsonType::Boolean:
      return GetBoolean() ? "True" : "False";
    case JsonType::None:
      break;
  }
  return "Uninitialized JsonData";
}

std::string JsonData::ToJson() const {
  JsonWriter writer;
  // An empty value at the top writes nothing, while one inside an object or array is written as
  // null by the overload below.
  if (!IsNone()) ToJson(writer);
  return writer.Text();
}

void JsonData::ToJson(JsonWriter& writer) const {
  switch (GetJsonType()) {
    case JsonType::None:
      return writer.WriteNull();
    case JsonType::Object:
      writer.WriteObjectStart();
      for (const auto& [name, value] : Members()) {
        writer.WritePropertyName(name);
        value.ToJson(writer);
      }
      return writer.WriteObjectEnd();
    case JsonType::Array:
      writer.WriteArrayStart();
      for (const JsonData& element : Elements()) element.ToJson(writer);
      return writer.WriteArrayEnd();
    case JsonType::String:
      return writer.WriteString(GetString());
    case JsonType::Int:
      return writer.WriteInteger(GetInt());
    case JsonType::Long:
      return writer.WriteInteger(GetLong());
    case JsonType::Double:
      return writer.WriteDouble(GetDouble());
    case JsonType::Boolean:
      return writer.WriteBoolean(GetBoolean());
  }
}

}  // namespace dl
