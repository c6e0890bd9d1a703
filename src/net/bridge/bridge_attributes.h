/// Markers that tag bridge classes and methods by role, and the tests for them. A class carries a
/// marker by deriving from it, a method by naming it when it is registered.
#pragma once

#include <algorithm>
#include <type_traits>

#include "net/bridge/bridge_registry.h"

namespace dl {

struct DownstreamBridgeClassAttribute {};
struct DownstreamCallAttribute {};
struct DownstreamNotifyAttribute {};
struct SyncDownstreamCall {};
struct UpstreamBridgeClassAttribute {};
struct UpstreamCallAttribute {};
struct UpstreamNotifyAttribute {};

namespace NativeBridgeUtil {

template <typename Type, typename Base>
constexpr bool IsSubClassOf() {
  return std::is_base_of_v<Base, Type> && !std::is_same_v<Base, Type>;
}

template <typename Attribute, typename Type>
constexpr bool HasAttribute() {
  return IsSubClassOf<Type, Attribute>();
}

/// Whether the method carries any of them.
template <typename... Attributes>
bool HasAttribute(const BridgeMethod& method) {
  return std::any_of(
      method.attributes.begin(), method.attributes.end(),
      [](std::type_index carried) { return ((carried == typeid(Attributes)) || ...); });
}

}  // namespace NativeBridgeUtil
}  // namespace dl
