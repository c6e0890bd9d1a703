/// The base of a plain class that has one instance, made on first use and kept for the whole run.
#pragma once

#include <memory>
#include <utility>

namespace dl {

template <class T>
class Single {
 public:
  static T& Instance() {
    if (!instance_) instance_ = new T();
    return *instance_;
  }

  /// Destroys the present instance. After a null, the next `Instance` makes a fresh one.
  static void SetInstance(std::unique_ptr<T> instance) {
    const std::unique_ptr<T> previous(std::exchange(instance_, instance.release()));
  }

 private:
  static inline T* instance_ = nullptr;  ///< A plain pointer, so that nothing is torn down at exit.
};

}  // namespace dl
