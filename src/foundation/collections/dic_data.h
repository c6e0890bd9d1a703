/// A map of boxed values whose keys may reach one level down: "bag.coins" names an entry of the map
/// under "bag", and "slots.2" an element of the list under "slots".
///
/// Changing an entry creates its nested map when that is missing; a list element must exist.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/boxed_value.h"
#include "foundation/collections/ordered_map.h"

namespace dl {

class DicData : public OrderedMap<std::string, std::any> {
 public:
  using Dic = OrderedMap<std::string, std::any>;
  using List = std::vector<std::any>;

  void SetValue(std::string_view key, std::any val);
  void SetDicValue(std::string_view key, std::string_view subKey, std::any val);
  void SetListValue(std::string_view key, int index, std::any val);
  /// See `Boxed::Sum`.
  void AddValue(std::string_view key, const std::any& val);
  void SubValue(std::string_view key, const std::any& val);

  /// These convert the value to T, and give none when it is absent.
  template <class T>
  std::optional<T> GetValue(std::string_view key) const {
    return Converted<T>(Find(Parse(key)));
  }
  template <class T>
  std::optional<T> GetDicValue(std::string_view key, std::string_view subKey) const {
    return Converted<T>(Find({.name = key, .subKey = subKey}));
  }
  template <class T>
  std::optional<T> GetListValue(std::string_view key, int index) const {
    return Converted<T>(Find({.name = key, .index = index}));
  }

  /// A copy of the nested collection; an empty one when it is absent.
  List GetList(std::string_view key) const;
  Dic GetDic(std::string_view key) const;

  /// `Set` replaces the nested collection's content and `Insert` adds to it.
  template <class T>
  void SetList(std::string_view key, const std::vector<T>& list_val) {
    insert_or_assign(std::string(key), List());
    InsertList(key, list_val);
  }
  template <class T>
  void InsertList(std::string_view key, const std::vector<T>& list_val) {
    List& list = NestedList(key);
    for (const T& item : list_val) list.push_back(Boxed::Normalized(item));
  }
  template <class Map>
  void SetDic(std::string_view key, const Map& dic_val) {
    insert_or_assign(std::string(key), Dic());
    InsertDic(key, dic_val);
  }
  template <class Map>
  void InsertDic(std::string_view key, const Map& dic_val) {
    Dic& dic = NestedDic(key);
    for (const auto& [subKey, item] : dic_val) dic[subKey] = Boxed::Normalized(item);
  }

 private:
  /// A name, and at most one of the two ways down from it.
  struct Address {
    std::string_view name;
    std::optional<std::string_view> subKey;
    std::optional<int> index;
  };

  template <class T>
  static std::optional<T> Converted(const std::any* value) {
    if (!value || !value->has_value()) return std::nullopt;
    return Boxed::To<T>(*value);
  }

  static Address Parse(std::string_view key);
  const std::any* Find(const Address& address) const;
  std::any& Slot(const Address& address);
  List& NestedList(std::string_view key);
  Dic& NestedDic(std::string_view key);
};

}  // namespace dl
