/// State that lives until the process ends and is never torn down, so that no destructor runs game
/// code against things that have already gone at exit.
#pragma once

namespace dl {

/// The one never-destroyed T, made on first use. Give each file's state a type of its own.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace dl
