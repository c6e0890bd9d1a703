/// What the data layer knows of a type at run time. The mapper, the strict converter and the
/// change model are ordinary functions over these descriptions, so a new record costs its user a
/// small table to compile, not a parser. `TypeOf` in record.h makes the descriptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dl {

struct TypeInfo;

template <class T>
const TypeInfo& TypeOf();

/// Descriptions name each other through functions, so that a record can contain its own kind.
using TypeGetter = const TypeInfo& (*)();

/// A value of any described type. It does not own the value.
struct ValueRef {
  const TypeInfo* type = nullptr;
  void* address = nullptr;

  /// Whoever passes a constant must only read through the result.
  template <class T>
  static ValueRef To(const T& value) {
    return {&TypeOf<T>(), const_cast<T*>(&value)};
  }

  explicit operator bool() const { return address != nullptr; }

  /// The value, which the caller knows by its kind to be a `T`.
  template <class T>
  T& As() const {
    return *static_cast<T*>(address);
  }
};

enum class TypeKind {
  Bool,
  Int,
  Long,
  Float,
  Double,
  Text,
  Json,
  Character,  ///< This and the next two are written, but read as their empty value.
  Date,
  Enum,
  OtherInteger,
  Nullable,
  List,
  Dictionary,
  Record,
};

struct FieldInfo {
  std::string_view name;  ///< As on the wire.
  TypeGetter type;
  void* (*locate)(void* record);
};

/// A member that is reached through functions. Only the mapper sees properties.
struct PropertyInfo {
  std::string_view name;
  TypeGetter type;
  void (*get)(const void* record, void* result);
  void (*set)(void* record, void* value);  ///< Null when the property cannot be written.
};

struct IntegerAccess {
  bool isSigned;
  std::uint64_t (*load)(const void* integer);
  /// False when the type cannot hold the value.
  bool (*store)(void* integer, std::int64_t value);
};

struct NullableAccess {
  void* (*get)(void* nullable);  ///< Null when there is no value.
  void* (*emplace)(void* nullable);
};

struct ListAccess {
  std::size_t (*size)(const void* list);
  void* (*at)(void* list, std::size_t index);
  void* (*append)(void* list);
};

struct DictionaryAccess {
  using Visitor = void (*)(void* context, const void* key, void* value);

  TypeGetter key;
  void* (*find)(void* dictionary, const void* key);  ///< Null when the key is absent.
  void* (*add)(void* dictionary, const void* key);   ///< Null when the key is present.
  void (*forEach)(void* dictionary, Visitor visit, void* context);
};

struct TypeInfo {
  TypeKind kind;
  std::string (*name)();

  void* (*create)();
  void (*destroy)(void* value);
  void (*reset)(void* value);
  void (*move)(void* to, void* from);

  // Each kind fills in only what belongs to it.
  TypeGetter element = nullptr;
  IntegerAccess integer{};
  NullableAccess nullable{};
  ListAccess list{};
  DictionaryAccess dictionary{};
  std::span<const FieldInfo> fields;
  std::span<const PropertyInfo> properties;

  /// Null when the record has no such field.
  const FieldInfo* FindField(std::string_view fieldName) const;
};

/// Owns a default value of a described type.
class OwnedValue {
 public:
  explicit OwnedValue(const TypeInfo& type) : value_{&type, type.create()} {}
  OwnedValue(const OwnedValue&) = delete;
  OwnedValue& operator=(const OwnedValue&) = delete;
  ~OwnedValue() { value_.type->destroy(value_.address); }

  ValueRef Get() const { return value_; }
  void MoveTo(ValueRef target) const { value_.type->move(target.address, value_.address); }

 private:
  ValueRef value_;
};

ValueRef FieldOf(ValueRef record, const FieldInfo& field);

/// Gives the nullable a fresh value.
ValueRef Emplace(ValueRef nullable);
/// Empty when the nullable holds nothing.
ValueRef ContentOf(ValueRef nullable);

ValueRef Append(ValueRef list);
/// The index must lie within the list.
ValueRef ElementOf(ValueRef list, std::size_t index);

/// Adds a default value under a JSON member's name, which is parsed when the keys are `int`.
/// Fails for any other kind of key, and for a key that is present.
ValueRef AddEntry(ValueRef dictionary, std::string_view name);

}  // namespace dl
