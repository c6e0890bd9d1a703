/// The classes that the developer tools find by name, by ancestor or by attribute. An attribute is
/// any tag type.
///
///     TypeRegistry::Add<Cheats, CommandProvider>().Method<CommandAttribute>("win", &Cheats::win);
#pragma once

#include <concepts>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/type_name.h"

namespace dl {

/// The root of every class that can be registered.
class Reflected {
 public:
  virtual ~Reflected() = default;
};

/// A method whose parameters are all texts.
struct MethodInfo {
  /// Throws when the arguments are too many or too few, or the target is of another class.
  void Invoke(Reflected& target, std::span<const std::string> args) const;

  std::string name;
  std::size_t parameterCount = 0;
  std::vector<std::type_index> attributes;
  std::function<void(Reflected& target, std::span<const std::string> args)> call;
};

struct ClassInfo {
  template <class Tag>
  ClassInfo& Attribute() {
    attributes.emplace_back(typeid(Tag));
    return *this;
  }

  template <class... Tags, class Class, class... Texts>
  ClassInfo& Method(std::string methodName, void (Class::*method)(Texts...)) {
    auto call = [method](Reflected& target, std::span<const std::string> args) {
      [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        (dynamic_cast<Class&>(target).*method)(args[kIndex]...);
      }(std::index_sequence_for<Texts...>());
    };
    methods.push_back({std::move(methodName), sizeof...(Texts), {typeid(Tags)...}, call});
    return *this;
  }

  std::string name;
  std::type_index id;
  std::type_index base;
  /// Null for a class that cannot be made by default, such as an abstract one.
  std::unique_ptr<Reflected> (*create)() = nullptr;
  /// Stores an object in the class's public static pointer `instance`; null when it has none.
  void (*setInstance)(Reflected& object) = nullptr;
  std::vector<std::type_index> attributes;
  std::vector<MethodInfo> methods;
};

namespace TypeRegistry {

/// In the order of their registration. An entry never moves.
const std::deque<ClassInfo>& All();
/// Null for a class that is not registered.
const ClassInfo* Find(std::type_index id);

/// Throws for a class that is registered already.
ClassInfo& Add(ClassInfo type);

/// Ancestors further up than `Base` are known only through `Base`'s own registration.
template <class T, class Base = Reflected>
  requires std::derived_from<T, Base> && std::derived_from<Base, Reflected>
ClassInfo& Add() {
  ClassInfo type{TypeName<T>(), typeid(T), typeid(Base)};
  if constexpr (std::default_initializable<T>) {
    type.create = []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); };
  }
  if constexpr (requires {
                  { &T::instance } -> std::same_as<T**>;
                }) {
    type.setInstance = [](Reflected& object) { T::instance = &dynamic_cast<T&>(object); };
  }
  return Add(std::move(type));
}

}  // namespace TypeRegistry
}  // namespace dl
