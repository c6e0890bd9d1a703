/*
 * Keeps one registry of component types, indexed by C++ type and by name, and answers lookups from
 * it. Lookups go through FullRegistry, which first adds the engine's own classes, while Register
 * writes to the registry directly. The pointers handed out stay valid as more types are added,
 * because a std::map does not move its entries.
 */
#include "engine/templates/component_type.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/components.h"
#include "engine/immortal.h"

namespace dl {
namespace {

struct Registry {
  std::map<std::type_index, ComponentType> byId;
  std::map<std::string, const ComponentType*, std::less<>> byName;
  bool hasEngineTypes = false;
};

const Registry& FullRegistry() {
  Registry& registry = Immortal<Registry>();
  // The flag goes up before the registration runs, so a lookup made during it does not start it
  // again.
  if (!std::exchange(registry.hasEngineTypes, true)) RegisterEngineComponents();
  return registry;
}

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

Referable* CopyMap::Find(const Referable* original) const {
  const auto found = std::ranges::find(pairs_, original, &decltype(pairs_)::value_type::first);
  return found == pairs_.end() ? nullptr : found->second;
}

void ComponentType::Register(const std::type_info& id, ComponentType type) {
  Registry& registry = Immortal<Registry>();
  // The first registration of a class stands and a second leaves it as it is. A different class
  // with a name already in use takes that name over in byName, but both stay in byId.
  const ComponentType& stored = registry.byId.try_emplace(id, std::move(type)).first->second;
  registry.byName[stored.name] = &stored;
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto& byName = FullRegistry().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
  const auto& byId = FullRegistry().byId;
  // The typeid is that of the object's actual class, so an unregistered subclass is not found as
  // its registered base.
  const auto found = byId.find(typeid(component));
  return found == byId.end() ? nullptr : &found->second;
}

const ComponentField* ComponentType::FindField(std::string_view fieldName) const {
  return FindNamed(fields, fieldName);
}

const ComponentMethod* ComponentType::FindMethod(std::string_view methodName) const {
  return FindNamed(methods, methodName);
}

}  // namespace dl
