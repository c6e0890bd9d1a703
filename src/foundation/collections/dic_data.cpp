/*
 * Resolves each key to an address, then follows it in one of two ways. Reading takes the path that
 * creates nothing and yields null for whatever is missing, while writing takes the path that makes
 * missing maps and returns a reference to assign through. Text literals are turned into owned
 * strings before they are stored.
 */
#include "foundation/collections/dic_data.h"

#include <fmt/core.h>

#include "engine/strings.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/parse.h"

namespace dl {
namespace {

using CollectionExtensions::ElementAt;
using CollectionExtensions::GetDataElement;

// Null both for an absent key and for an entry of another type, since the pointer form of any_cast
// accepts null and does not throw.
template <class Collection>
const Collection* FindNested(const DicData::Dic& data, std::string_view key) {
  return std::any_cast<Collection>(GetDataElement(data, std::string(key)));
}

template <class Collection>
Collection& MakeNested(DicData::Dic& data, std::string_view key) {
  std::any& entry = data[std::string(key)];
  // Only an empty entry is turned into a collection; a value of another kind is kept and reported.
  if (!entry.has_value()) entry = Collection();
  if (auto* const nested = std::any_cast<Collection>(&entry)) return *nested;
  throw Exception(fmt::format("the entry {} holds a value of another kind", key));
}

}  // namespace

void DicData::SetValue(std::string_view key, std::any val) {
  Slot(Parse(key)) = Boxed::Normalized(std::move(val));
}

void DicData::SetDicValue(std::string_view key, std::string_view subKey, std::any val) {
  // Skips the key parser, so dots stay part of the names and a sub-key "2" means a map entry, not
  // a list index.
  Slot({.name = key, .subKey = subKey}) = Boxed::Normalized(std::move(val));
}

void DicData::SetListValue(std::string_view key, int index, std::any val) {
  Slot({.name = key, .index = index}) = Boxed::Normalized(std::move(val));
}

void DicData::AddValue(std::string_view key, const std::any& val) {
  std::any& slot = Slot(Parse(key));
  // A new slot is empty and counts as zero, so adding the int 5 to a missing "bag.coins" stores 5.
  slot = Boxed::Sum(slot, val);
}

void DicData::SubValue(std::string_view key, const std::any& val) {
  std::any& slot = Slot(Parse(key));
  slot = Boxed::Difference(slot, val);
}

DicData::List DicData::GetList(std::string_view key) const {
  const auto* const list = FindNested<List>(*this, key);
  return list ? *list : List();
}

DicData::Dic DicData::GetDic(std::string_view key) const {
  const auto* const dic = FindNested<Dic>(*this, key);
  return dic ? *dic : Dic();
}

DicData::Address DicData::Parse(std::string_view key) {
  const std::vector<std::string_view> names = Split(key, ".");
  // Names after the second are ignored: "a.b.c" addresses the same entry as "a.b".
  if (names.size() < 2) return {.name = key};
  if (const auto index = TryParseInt(names[1])) return {.name = names[0], .index = index};
  return {.name = names[0], .subKey = names[1]};
}

const std::any* DicData::Find(const Address& address) const {
  if (address.index) {
    const auto* const list = FindNested<List>(*this, address.name);
    const bool held = list && *address.index >= 0 && *address.index < std::ssize(*list);
    return held ? &(*list)[*address.index] : nullptr;
  }
  const Dic* const dic = address.subKey ? FindNested<Dic>(*this, address.name) : this;
  return dic ? GetDataElement(*dic, std::string(address.subKey.value_or(address.name))) : nullptr;
}

std::any& DicData::Slot(const Address& address) {
  if (address.index) {
    // Checked first because the look-up below would otherwise create an empty list before the
    // index fails.
    if (!contains(address.name)) throw Exception(fmt::format("there is no list {}", address.name));
    return ElementAt(NestedList(address.name), *address.index);
  }
  Dic& dic = address.subKey ? NestedDic(address.name) : *this;
  // The reference lasts only until an entry is next added to or erased from that map.
  return dic[std::string(address.subKey.value_or(address.name))];
}

DicData::List& DicData::NestedList(std::string_view key) {
  return MakeNested<List>(*this, key);
}

DicData::Dic& DicData::NestedDic(std::string_view key) {
  return MakeNested<Dic>(*this, key);
}

}  // namespace dl
