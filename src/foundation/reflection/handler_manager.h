/// One instance of every subclass of `Handler` that is in the `TypeRegistry`.
#pragma once

#include <typeinfo>

#include "foundation/reflection/type_registry.h"

namespace dl {

class Handler : public Reflected {
 public:
  /// Called once all handlers exist, so it may ask for the others.
  virtual void OnCreate() {}
};

namespace HandlerManager {

/// Makes the handlers. Each that has a public static pointer `instance` is also stored there.
void CreateHandlers();

/// These throw when there is no handler of exactly that class.
Handler& Get(const std::type_info& type);
template <class T>
T& Get() {
  return static_cast<T&>(Get(typeid(T)));
}

}  // namespace HandlerManager
}  // namespace dl
