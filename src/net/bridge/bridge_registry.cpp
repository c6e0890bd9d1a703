/*
 * Keeps the table in which both directions of the bridge find a method by class and name. The
 * constructor passes itself to the functions that fill it, because `Instance` cannot hand it out
 * until construction ends.
 */
#include "net/bridge/bridge_registry.h"

#include "engine/immortal.h"
#include "net/bridge/bridge_samples.h"
#include "net/bridge/simulated_native.h"

namespace dl {

BridgeRegistry& BridgeRegistry::Instance() {
  return Immortal<BridgeRegistry>();
}

BridgeRegistry::BridgeRegistry() {
  SimulatedNative::Register(*this);
  RegisterBridgeSamples(*this);
}

BridgeLookup BridgeRegistry::Find(std::string_view nameSpace, std::string_view clazz,
                                  const std::string& method, size_t argumentCount) const {
  using enum BridgeLookup::Outcome;
  const std::string fullName = std::string(nameSpace).append(clazz);
  const auto methods = classes_.find(fullName);
  if (methods == classes_.end()) return {NoClass, fullName};
  const auto found = methods->second.find(method);
  if (found == methods->second.end()) return {NoMethod, fullName};
  const size_t count = found->second.parameterCount;
  // A method that takes a call's id alone still fits the two arguments id and text: 1 + 1 == 2.
  const bool fits = count == argumentCount || count + 1 == argumentCount;
  return {fits ? Found : WrongParameterCount, fullName, &found->second};
}

}  // namespace dl
