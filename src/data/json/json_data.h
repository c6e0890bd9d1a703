/// One JSON value in memory, for data whose shape no record describes.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/collections/ordered_map.h"
#include "foundation/value_exceptions.h"

namespace dl {

class JsonWriter;

enum class JsonType { None, Object, Array, String, Int, Long, Double, Boolean };

std::string_view NameOf(JsonType type);

/// `None` is both the fresh value and what a JSON null reads as; it becomes an object or an array
/// when it is first changed as one. Copies of an object or an array share their entries, so a
/// change through one copy shows in all. Asking for the wrong kind or an absent entry fails.
class JsonData {
 public:
  using MemberMap = OrderedMap<std::string, JsonData>;
  using ElementList = std::vector<JsonData>;

  JsonData() = default;
  JsonData(std::nullptr_t) {}
  /// A template, so that no pointer turns into a boolean.
  JsonData(std::same_as<bool> auto value) : value_(value) {}
  JsonData(int value) : value_(value) {}
  JsonData(std::int64_t value) : value_(value) {}
  JsonData(double value) : value_(value) {}
  JsonData(std::string value) : value_(std::move(value)) {}
  JsonData(std::string_view value) : value_(std::string(value)) {}
  JsonData(const char* value) : value_(std::string(value)) {}

  /// `JsonData::Object({{"id", 7}, {"dice", JsonData::Array({1, 2})}})`
  static JsonData Object(std::initializer_list<std::pair<std::string, JsonData>> members = {});
  static JsonData Array(std::initializer_list<JsonData> elements = {});

  JsonType GetJsonType() const { return static_cast<JsonType>(value_.index()); }
  bool IsNone() const { return GetJsonType() == JsonType::None; }
  bool IsObject() const { return GetJsonType() == JsonType::Object; }
  bool IsArray() const { return GetJsonType() == JsonType::Array; }
  bool IsString() const { return GetJsonType() == JsonType::String; }
  bool IsInt() const { return GetJsonType() == JsonType::Int; }
  bool IsLong() const { return GetJsonType() == JsonType::Long; }
  bool IsDouble() const { return GetJsonType() == JsonType::Double; }
  bool IsBoolean() const { return GetJsonType() == JsonType::Boolean; }

  /// These want exactly their kind: an `Int` is neither a `Long` nor a `Double`.
  const std::string& GetString() const;
  int GetInt() const;
  std::int64_t GetLong() const;
  double GetDouble() const;
  bool GetBoolean() const;
  explicit operator std::string() const;
  explicit operator int() const;
  explicit operator std::int64_t() const;
  explicit operator double() const;
  /// The boolean that is held. Whether anything is held is `IsNone`.
  explicit operator bool() const { return GetBoolean(); }

  void SetString(std::string value) { value_ = std::move(value); }
  void SetInt(int value) { value_ = value; }
  void SetLong(std::int64_t value) { value_ = value; }
  void SetDouble(double value) { value_ = value; }
  void SetBoolean(bool value) { value_ = value; }
  /// Becomes the empty value of the kind, unless it already is of that kind.
  void SetJsonType(JsonType type);

  /// The members of an object, in the order of their first insertion.
  MemberMap& Members();
  const MemberMap& Members() const;
  const JsonData& operator[](std::string_view name) const;
  bool ContainsKey(std::string_view name) const { return Members().contains(name); }
  std::vector<std::string> Keys() const;
  std::vector<JsonData> Values() const;
  /// A name that is present keeps its place.
  void Set(std::string name, JsonData value);
  /// These two fail when the name is present.
  void Add(std::string name, JsonData value);
  void Insert(int index, std::string name, JsonData value);
  bool Remove(const std::string& name) { return Members().erase(name) != 0; }

  /// The member's `ToString` text parsed as `T`; `fallback` when it is absent or null. `T` is
  /// `std::string`, `int`, `std::int64_t`, `float`, `double`, `bool` or `JsonData`.
  template <class T>
  T TryGet(std::string_view name, T fallback = {}) const;
  std::string TryGet(std::string_view name, const char* fallback) const;

  /// The elements of an array.
  ElementList& Elements();
  const ElementList& Elements() const;
  /// Returns the index of the new element.
  int Add(JsonData value);
  void Insert(int index, JsonData value);
  /// Of the first element that `Equals` the value, or -1.
  int IndexOf(const JsonData& value) const;
  bool Contains(const JsonData& value) const { return IndexOf(value) >= 0; }
  bool RemoveElement(const JsonData& value);

  /// These take the members of an object, or the elements of an array, by position.
  int Count() const;
  const JsonData& operator[](int index) const { return EntryAt(index); }
  void Set(int index, JsonData value) { EntryAt(index) = std::move(value); }
  void RemoveAt(int index);
  /// Leaves a scalar as it is.
  void Clear();

  /// Scalars are equal by kind and value; objects and arrays only when they share their entries.
  bool Equals(const JsonData& other) const;
  /// A scalar's plain text; a fixed phrase for the other kinds.
  std::string ToString() const;
  /// Compact JSON text. `None` is null as an entry and the empty text on its own.
  std::string ToJson() const;
  void ToJson(JsonWriter& writer) const;

 private:
  using SharedMembers = std::shared_ptr<MemberMap>;
  using SharedElements = std::shared_ptr<ElementList>;

  template <class T, class Failure = InvalidOperationException>
  const T& Expect(const char* failure) const;
  JsonData& EntryAt(int index) const;

  /// In the order of `JsonType`.
  std::variant<std::monostate, SharedMembers, SharedElements, std::string, int, std::int64_t,
               double, bool>
      value_;
};

}  // namespace dl
