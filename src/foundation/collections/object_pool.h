/// Spare objects by type, handed out again oldest first. Main thread only.
#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <utility>

#include "engine/immortal.h"

namespace dl {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;

  /// When it is handed out again; a newly made object is not told.
  virtual void OnInitialize() = 0;
  virtual void OnReturn() = 0;
};

namespace ObjectPool {

template <class T>
struct Spares {
  std::deque<std::unique_ptr<T>> objects;
};

template <class T>
std::unique_ptr<T> Get() {
  auto& spares = Immortal<Spares<T>>().objects;
  if (spares.empty()) return std::make_unique<T>();
  std::unique_ptr<T> object = std::move(spares.front());
  spares.pop_front();
  if constexpr (std::derived_from<T, IPoolObject>) object->OnInitialize();
  return object;
}

template <class T>
void Return(std::unique_ptr<T> obj) {
  if (!obj) return;
  if constexpr (std::derived_from<T, IPoolObject>) obj->OnReturn();
  Immortal<Spares<T>>().objects.push_back(std::move(obj));
}

}  // namespace ObjectPool
}  // namespace dl
