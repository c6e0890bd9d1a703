/// Records: plain structs whose field list, written once, serves JSON mapping, strict conversion,
/// dotted paths and look-up by name.
///
///     struct Prize {
///       int id = 0;
///       std::vector<std::string> name;
///     };
///     BOOST_DESCRIBE_STRUCT(Prize, (), (id, name))
///
/// A field is a `bool`, a number, a `std::string`, an enumeration, a `JsonData` (any value),
/// another record, or a `std::optional`, `std::shared_ptr`, `std::vector`, `std::map` or
/// `OrderedMap` of those. The fields of described bases count too. A trailing underscore is no part
/// of a field's name on the wire. A class template lists its fields inside its body:
/// `BOOST_DESCRIBE_CLASS(Reply, (ReplyBase), (ret), (), ())`.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "data/json/type_info.h"
#include "engine/type_name.h"

namespace dl {

// KindOf only compares types with these two, so a declaration is enough here. Describing a field
// of either needs its full definition.
class DateTime;
class JsonData;

namespace record_detail {

// The address must be that of a T itself. A void pointer carries no type, so a mismatch goes
// unnoticed and no base class offset is applied.
template <class T>
T& Cast(void* value) {
  return *static_cast<T*>(value);
}

template <class T>
const T& Cast(const void* value) {
  return *static_cast<const T*>(value);
}

// A type without the nested name just fails to match, so KindOf can try these concepts on any
// type.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
// The exact reference type matters: std::vector<bool> hands out proxies whose address is no
// bool's, so it does not count as a list and ends at the assertion in Describe.
template <class T>
concept List = requires(T list) {
  { list.emplace_back() } -> std::same_as<typename T::value_type&>;
};

// The order of the tests matters. bool, int, std::int64_t and char are integral as well and must
// be caught before OtherInteger, which takes the rest, such as std::uint8_t.
template <class T>
constexpr TypeKind KindOf() {
  using enum TypeKind;
  if (std::same_as<T, bool>) return Bool;
  if (std::same_as<T, int>) return Int;
  if (std::same_as<T, std::int64_t>) return Long;
  if (std::same_as<T, float>) return Float;
  if (std::same_as<T, double>) return Double;
  if (std::same_as<T, std::string>) return Text;
  if (std::same_as<T, JsonData>) return Json;
  if (std::same_as<T, char>) return Character;
  if (std::same_as<T, DateTime>) return Date;
  if (std::is_enum_v<T>) return Enum;
  if (std::integral<T>) return OtherInteger;
  if (Optional<T> || Shared<T>) return Nullable;
  // The using-declaration above brings in enumerators named List and Dictionary, which hide the
  // concepts, hence the qualified names.
  if (record_detail::List<T>) return List;
  if (record_detail::Dictionary<T>) return Dictionary;
  return Record;
}

template <class T>
std::string NameForMessages() {
  constexpr TypeKind kind = KindOf<T>();
  if constexpr (kind == TypeKind::Text) return "string";
  if constexpr (kind == TypeKind::List) return "list";
  if constexpr (kind == TypeKind::Dictionary) return "dictionary";
  return TypeName(typeid(T));
}

/// `Integer` is `T` itself, or what underlies the enumeration `T`.
template <class T, class Integer>
constexpr IntegerAccess kIntegerAccess = {
    .isSigned = std::is_signed_v<Integer>,
    .load = [](const void* integer) { return static_cast<std::uint64_t>(Cast<T>(integer)); },
    .store =
        [](void* integer, std::int64_t value) {
          // The value is written before the result tells whether it fitted: 300 stored in a
          // std::uint8_t leaves 44 and returns false, so the caller has to act on the result.
          Cast<T>(integer) = static_cast<T>(value);
          return std::in_range<Integer>(value);
        },
};

/// Gives the optional or shared pointer `T` a new value, and that value's address.
template <class T>
void* EmplaceNullable(void* nullable) {
  if constexpr (Shared<T>) {
    // Replaces the pointer and not the object behind it, so other owners of the former object keep
    // it unchanged.
    return (Cast<T>(nullable) = std::make_shared<typename T::element_type>()).get();
  } else {
    return &Cast<T>(nullable).emplace();
  }
}

template <class T>
constexpr NullableAccess kNullableAccess = {
    .get = [](void* nullable) -> void* {
      // Null stands for an empty nullable. The address holds only as long as the nullable keeps
      // its present content.
      return Cast<T>(nullable) ? &*Cast<T>(nullable) : nullptr;
    },
    .emplace = EmplaceNullable<T>,
};

// The index is not checked. An address from `at` or `append` may go stale with the next `append`,
// as a vector can move its elements.
template <class T>
constexpr ListAccess kListAccess = {
    .size = [](const void* list) -> std::size_t { return Cast<T>(list).size(); },
    .at = [](void* list, std::size_t index) -> void* { return &Cast<T>(list)[index]; },
    .append = [](void* list) -> void* { return &Cast<T>(list).emplace_back(); },
};

// Keys are passed by address too and must be of exactly the dictionary's key type.
template <class T, class Key = typename T::key_type>
constexpr DictionaryAccess kDictionaryAccess = {
    .key = TypeOf<Key>,
    .find = [](void* dictionary, const void* key) -> void* {
      const auto entry = Cast<T>(dictionary).find(Cast<Key>(key));
      return entry == Cast<T>(dictionary).end() ? nullptr : &entry->second;
    },
    .add = [](void* dictionary, const void* key) -> void* {
      // A key that is already present keeps its value and gives null, which is how a caller
      // recognises a duplicate.
      const auto [entry, added] = Cast<T>(dictionary).try_emplace(Cast<Key>(key));
      return added ? &entry->second : nullptr;
    },
    .forEach =
        [](void* dictionary, DictionaryAccess::Visitor visit, void* context) {
          for (auto& [key, value] : Cast<T>(dictionary)) visit(context, &key, &value);
        },
};

template <class Record, class Member>
constexpr FieldInfo DescribeField() {
  std::string_view name = Member::name;
  // One underscore goes at most: `type_` is called `type`, and `a__` becomes `a_`.
  if (name.ends_with('_')) name.remove_suffix(1);
  using Value = std::remove_cvref_t<decltype(std::declval<Record>().*Member::pointer)>;
  // The member pointer is applied to the whole record, so the offset of an inherited field's base
  // is taken into account.
  return {name, TypeOf<Value>,
          [](void* record) -> void* { return &(Cast<Record>(record).*Member::pointer); }};
}

// Takes the member types out of the list that Boost.Describe returns. Their order becomes the
// order in which a record's fields are written.
template <class Record, template <class...> class Members, class... Member>
constexpr std::array<FieldInfo, sizeof...(Member)> DescribeFields(Members<Member...>) {
  return {DescribeField<Record, Member>()...};
}

// Only public data members count, bases included; members described as protected or private are
// left out. The array is a variable so that it outlives Describe, whose result refers to it.
template <class T>
constexpr auto kFields =
    DescribeFields<T>(boost::describe::describe_members<T, boost::describe::mod_public |
                                                               boost::describe::mod_inherited>());

template <class T>
constexpr auto kProperties = T::JsonProperties();

// Only the accessors that belong to the kind are filled in, so code must look at `kind` before it
// uses `integer`, `nullable`, `list` or `dictionary`.
template <class T>
constexpr TypeInfo Describe() {
  constexpr TypeKind kind = KindOf<T>();
  // What `create` returns has to go to `destroy` of the same description. `reset` assigns a fresh
  // T, which gives a number 0 but brings back a record's declared defaults.
  TypeInfo type = {
      .kind = kind,
      .name = NameForMessages<T>,
      .create = []() -> void* { return new T(); },
      .destroy = [](void* value) { delete &Cast<T>(value); },
      .reset = [](void* value) { Cast<T>(value) = T(); },
      .move = [](void* to, void* from) { Cast<T>(to) = std::move(Cast<T>(from)); },
  };
  if constexpr (kind == TypeKind::Enum) {
    // The plus promotes the underlying type, since std::in_range takes neither bool nor character
    // types. An enumeration over std::uint8_t is thus handled as a signed int.
    type.integer = kIntegerAccess<T, decltype(+std::underlying_type_t<T>())>;
  } else if constexpr (kind == TypeKind::OtherInteger) {
    type.integer = kIntegerAccess<T, T>;
  } else if constexpr (kind == TypeKind::Nullable) {
    // TypeOf is stored as a function and not called, so a record can hold a list or pointer of its
    // own type without its description depending on itself.
    type.element = TypeOf<std::remove_cvref_t<decltype(*std::declval<T>())>>;
    type.nullable = kNullableAccess<T>;
  } else if constexpr (kind == TypeKind::List) {
    type.element = TypeOf<typename T::value_type>;
    type.list = kListAccess<T>;
  } else if constexpr (kind == TypeKind::Dictionary) {
    type.element = TypeOf<typename T::mapped_type>;
    type.dictionary = kDictionaryAccess<T>;
  } else if constexpr (kind == TypeKind::Record) {
    // KindOf calls everything it does not recognise a record, so an unsupported field type stops
    // the build here.
    static_assert(boost::describe::has_describe_members<T>::value,
                  "Describe the record's fields; for a list of booleans use std::deque");
    type.fields = kFields<T>;
    if constexpr (requires { T::JsonProperties(); }) type.properties = kProperties<T>;
  }
  return type;
}

/// The record and the value of a getter.
template <class Getter>
struct GetterTypes;
// Matches const getters without parameters; the general template has no definition, so a non-const
// getter does not compile. A getter that returns a reference has its value copied.
template <class R, class V>
struct GetterTypes<V (R::*)() const> {
  using Record = R;
  using Value = std::remove_cvref_t<V>;
};

}  // namespace record_detail

template <class T>
const TypeInfo& TypeOf() {
  // There is one description per type, built at compile time, so references to it stay valid and
  // any thread can use it without a lock.
  static constexpr TypeInfo kType = record_detail::Describe<T>();
  return kType;
}

/// A JSON member that a record offers through a getter and, if it can be written, a setter:
///
///     static constexpr auto JsonProperties() {
///       return std::array{JsonProperty<&Role::Icon, &Role::SetIcon>("Icon")};
///     }
template <auto kGet, auto kSet = nullptr>
constexpr PropertyInfo JsonProperty(std::string_view name) {
  using record_detail::Cast;
  using Record = typename record_detail::GetterTypes<decltype(kGet)>::Record;
  using Value = typename record_detail::GetterTypes<decltype(kGet)>::Value;
  // The result must point to a live Value, because the getter's result is assigned to it and not
  // constructed there.
  PropertyInfo property = {name, TypeOf<Value>, [](const void* record, void* result) {
                             Cast<Value>(result) = (Cast<Record>(record).*kGet)();
                           }};
  if constexpr (!std::is_null_pointer_v<decltype(kSet)>) {
    // The setter may take over the value's content, so the caller should not rely on it
    // afterwards. Without kSet this stays unset, and callers test for that.
    property.set = [](void* record, void* value) {
      (Cast<Record>(record).*kSet)(std::move(Cast<Value>(value)));
    };
  }
  return property;
}

}  // namespace dl
