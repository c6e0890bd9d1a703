/*
 * Answers questions of ancestry and name by searching the `TypeRegistry`, and returns pointers to
 * its own entries, not copies.
 */
#include "foundation/reflection/reflection_helper.h"

namespace dl {

bool ReflectionHelper::IsSubClassOf(const ClassInfo& type, std::type_index baseType) {
  if (type.id == baseType) return false;
  if (type.base == baseType) return true;
  const ClassInfo* const parent = TypeRegistry::Find(type.base);
  // An unregistered parent ends the climb with false. The second test stops at a class recorded as
  // its own base, which would otherwise recurse forever.
  return parent && parent != &type && IsSubClassOf(*parent, baseType);
}

std::vector<const ClassInfo*> ReflectionHelper::TypesWhere(bool (*test)(const ClassInfo& type)) {
  std::vector<const ClassInfo*> found;
  for (const ClassInfo& type : TypeRegistry::All()) {
    if (test(type)) found.push_back(&type);
  }
  return found;
}

const ClassInfo* ToolFunc::GetType(std::string_view typeName) {
  const auto& types = TypeRegistry::All();
  // Without a point, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept;
  // "A.B.C" gives "C".
  const std::string_view shortName = typeName.substr(typeName.rfind('.') + 1);
  const auto type = std::ranges::find(types, shortName, &ClassInfo::name);
  return type == types.end() ? nullptr : &*type;
}

}  // namespace dl
