/// What templates know of a component class: how to make one, its fields and its handlers.
/// engine/templates/register.h derives all this from the class's `DL_COMPONENT` line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace dl {

struct BoundHandler;

/// Pairs each object and component of a copied tree with its copy.
class CopyMap {
 public:
  void Add(const Referable& original, Referable& copy) { pairs_.emplace_back(&original, &copy); }

  /// The copy of what lies inside the tree; anything else stands for itself.
  template <class T>
  T* Map(T* original) const {
    Referable* const copy = Find(original);
    return copy ? static_cast<T*>(copy) : original;
  }

 private:
  Referable* Find(const Referable* original) const;

  std::vector<std::pair<const Referable*, Referable*>> pairs_;
};

struct ComponentField {
  enum class Kind { Value, Event, Part, OptionalPart, PartList };

  std::string name;
  Kind kind = Kind::Value;
  void (*copy)(const Component& from, Component& to, const CopyMap& map) = nullptr;
  /// For a value.
  void (*parse)(Component& component, std::string_view text) = nullptr;
  /// For an event.
  BoundHandler& (*handler)(Component& component) = nullptr;
  /// For parts: points the field at the object, or adds it to the list. Throws when the object
  /// lacks the component that the field wants.
  void (*bind)(Component& component, SceneObject& part) = nullptr;
};

struct ComponentMethod {
  std::string name;
  void (*call)(Component& component, std::string_view argument) = nullptr;
};

struct ComponentType {
  /// Makes the class known by its name. The engine's own classes are known from the start.
  static void Register(const std::type_info& id, ComponentType type);
  /// Null for a class that is not registered.
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const Component& component);

  const ComponentField* FindField(std::string_view fieldName) const;
  const ComponentMethod* FindMethod(std::string_view methodName) const;

  std::string name;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::vector<ComponentField> fields;
  std::vector<ComponentMethod> methods;
};

}  // namespace dl
