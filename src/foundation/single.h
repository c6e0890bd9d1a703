/// The base of a plain class that has one instance, made on first use and kept for the whole run.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace dl {

template <class T>
class Single {
 public:
  static T& Instance() {
    if (!instance_) instance_ = new T();
    return *instance_;
  }

  /// Puts another instance in place. After a null, the next `Instance` makes a fresh one.
  static void SetInstance(std::unique_ptr<T> instance) {
    T* const previous = std::exchange(instance_, instance.release());
    // Whoever took the old instance earlier may still be using it, so it is kept to the end.
    if (previous) Replaced().push_back(previous);
  }

 private:
  static std::vector<T*>& Replaced() {
    static auto* const replaced = new std::vector<T*>();
    return *replaced;
  }

  static inline T* instance_ = nullptr;  ///< A plain pointer, so that nothing is torn down at exit.
};

}  // namespace dl
