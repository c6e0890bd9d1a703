/*
 * Steps through described values without knowing their C++ types. Each helper pairs the address
 * that a type's access function returns with the description of what lies there, and the resulting
 * ValueRef can go straight into the next helper. The helpers do not check that the container is of
 * the right kind, so the caller must look at the type's kind first.
 */
#include "data/json/type_info.h"

#include <fmt/core.h>

#include "engine/exception.h"
#include "foundation/argument_exceptions.h"
#include "foundation/parse.h"

namespace dl {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // The search is linear and the comparison exact, so case matters and the first match wins.
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

ValueRef FieldOf(ValueRef record, const FieldInfo& field) {
  return {&field.type(), field.locate(record.address)};
}

ValueRef Emplace(ValueRef nullable) {
  return {&nullable.type->element(), nullable.type->nullable.emplace(nullable.address)};
}

ValueRef ContentOf(ValueRef nullable) {
  // For an empty nullable the type is still set and only the address is null, so test the result
  // before calling As.
  return {&nullable.type->element(), nullable.type->nullable.get(nullable.address)};
}

ValueRef Append(ValueRef list) {
  return {&list.type->element(), list.type->list.append(list.address)};
}

ValueRef ElementOf(ValueRef list, std::size_t index) {
  return {&list.type->element(), list.type->list.at(list.address, index)};
}

ValueRef AddEntry(ValueRef dictionary, std::string_view name) {
  const DictionaryAccess& access = dictionary.type->dictionary;
  const auto add = [&](const auto& key) -> ValueRef {
    // The key is passed as an untyped pointer, so its C++ type must be exactly the dictionary's
    // key type; hence the dispatch on the key's kind below. A null result means that the key was
    // already there.
    void* entry = access.add(dictionary.address, &key);
    if (!entry) throw ArgumentException(fmt::format("The key '{}' occurs twice", name));
    return {&dictionary.type->element(), entry};
  };
  if (access.key().kind == TypeKind::Text) return add(std::string(name));
  if (access.key().kind == TypeKind::Int) return add(ParseInt(name));
  throw Exception("unsport dictionary key type " + access.key().name());
}

}  // namespace dl
