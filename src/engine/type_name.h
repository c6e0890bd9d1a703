/// Readable names of C++ types, for the log and for the classes that are looked up by name.
#pragma once

#include <string>
#include <typeinfo>

namespace dl {

/// The name of a type without its namespaces and enclosing classes: "LoginPage".
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = TypeName(typeid(T));
  return name;
}

}  // namespace dl
