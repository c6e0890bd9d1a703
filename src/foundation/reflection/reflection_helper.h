/// Questions about the classes in the `TypeRegistry`.
#pragma once

#include <algorithm>
#include <string_view>
#include <typeindex>
#include <vector>

#include "foundation/reflection/type_registry.h"

namespace dl {
namespace ReflectionHelper {

/// A class is not a subclass of itself.
bool IsSubClassOf(const ClassInfo& type, std::type_index baseType);

/// For a class or a method. Attributes are not inherited.
template <class T>
bool HasAttribute(const auto& declaration) {
  return std::ranges::count(declaration.attributes, std::type_index(typeid(T))) > 0;
}

std::vector<const ClassInfo*> TypesWhere(bool (*test)(const ClassInfo& type));

template <class T>
std::vector<const ClassInfo*> GetSubClasses() {
  return TypesWhere([](const ClassInfo& type) { return IsSubClassOf(type, typeid(T)); });
}

template <class T>
std::vector<const ClassInfo*> GetAttributClasses() {
  return TypesWhere([](const ClassInfo& type) { return HasAttribute<T>(type); });
}

}  // namespace ReflectionHelper

namespace HandlerManagerInternal {
namespace ReflectionHelper = dl::ReflectionHelper;
}  // namespace HandlerManagerInternal

namespace ToolFunc {

/// The registered class of that name, or null. There is one module, so whatever stands before a
/// last point is ignored.
const ClassInfo* GetType(std::string_view typeName);

}  // namespace ToolFunc
}  // namespace dl
