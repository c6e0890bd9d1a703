/// Makes component classes known to templates: `RegisterComponents<LoginPage, DebugPage>()`.
/// Each room has one such list, in its components.cpp, which is the only place for this header.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/scene_object.h"
#include "engine/templates/component_type.h"
#include "engine/templates/ui_event.h"
#include "engine/templates/values.h"
#include "engine/type_name.h"

namespace dl {
namespace detail {

// What each type of field means to a template. Anything not singled out is a plain value.

template <class T>
constexpr auto kFieldKind = ComponentField::Kind::Value;
template <class... Args>
constexpr auto kFieldKind<UiEvent<Args...>> = ComponentField::Kind::Event;
template <class T>
constexpr auto kFieldKind<Ref<T>> = ComponentField::Kind::Part;
template <class T>
constexpr auto kFieldKind<OptionalRef<T>> = ComponentField::Kind::OptionalPart;
// Just a vector of Ref is a list of parts. A vector of anything else stays a plain value and is
// read from the attribute's text.
template <class T>
constexpr auto kFieldKind<std::vector<Ref<T>>> = ComponentField::Kind::PartList;

// A reference to SceneObject takes the part itself; for any other type the part has to supply that
// component.
template <class T>
void BindPart(Ref<T>& field, SceneObject& part) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    field = part;
  } else {
    field = part.Require<T>();
  }
}
template <class T>
void BindPart(std::vector<Ref<T>>& field, SceneObject& part) {
  // Each call appends one element, so the list has the order in which its parts are bound.
  BindPart(field.emplace_back(), part);
}

// Carries one field over to a copied component in the way its kind needs. Only the kinds that
// refer to something consult the map.
template <class T>
void CopyField(const T& from, T& to, const CopyMap& map) {
  using Kind = ComponentField::Kind;
  if constexpr (kFieldKind<T> == Kind::Value) {
    to = from;
  } else if constexpr (kFieldKind<T> == Kind::Event) {
    to.bound = from.bound;
    // The line above copied the target as it stood. This one goes by the target's own type, so a
    // reference into the copied tree is redirected to the copy.
    CopyField(from.bound.target, to.bound.target, map);
  } else if constexpr (kFieldKind<T> == Kind::PartList) {
    // Elements are appended, so whatever the new component already put in its list stays in front
    // of them.
    for (const auto& part : from) CopyField(part, to.emplace_back(), map);
  } else {
    // A pointer that has no pair in the map, null included, comes back from Map unchanged.
    to = T(map.Map(from.Get()));
  }
}

// Builds the table entry for one data member. The member pointer is a template argument, so the
// lambdas capture nothing and convert to the plain function pointers of ComponentField. Their
// casts are unchecked: the component passed in has to be a Class. Besides copy, an entry gets
// exactly one of parse, handler and bind, and the others stay null.
template <class Class, auto kPointer>
ComponentField DescribeField(std::string name) {
  using Kind = ComponentField::Kind;
  using Field = std::remove_reference_t<decltype(std::declval<Class&>().*kPointer)>;
  // Templates write a member title_ as "title". A single underscore is taken off.
  if (name.ends_with('_')) name.pop_back();
  ComponentField field{std::move(name), kFieldKind<Field>};
  field.copy = [](const Component& from, Component& to, const CopyMap& map) {
    CopyField(static_cast<const Class&>(from).*kPointer, static_cast<Class&>(to).*kPointer, map);
  };
  if constexpr (kFieldKind<Field> == Kind::Value) {
    field.parse = [](Component& component, std::string_view text) {
      ParseValue(text, static_cast<Class&>(component).*kPointer);
    };
  } else if constexpr (kFieldKind<Field> == Kind::Event) {
    field.handler = [](Component& component) -> BoundHandler& {
      return (static_cast<Class&>(component).*kPointer).bound;
    };
  } else {
    field.bind = [](Component& component, SceneObject& part) {
      BindPart(static_cast<Class&>(component).*kPointer, part);
    };
  }
  return field;
}

// Serves handlers without a parameter; the argument's text is ignored, and so is the handler's
// result.
template <class Class, class Result>
void CallMethod(Component& target, Result (Class::*method)(), std::string_view) {
  (static_cast<Class&>(target).*method)();
}
template <class Class, class Result, class Parameter>
void CallMethod(Component& target, Result (Class::*method)(Parameter), std::string_view text) {
  // A parameter of type const std::string& needs an object to refer to, so the text is parsed into
  // a plain std::string first. The type therefore has to be default constructible.
  std::remove_cvref_t<Parameter> argument{};
  ParseValue(text, argument);
  (static_cast<Class&>(target).*method)(std::move(argument));
}

// Walks the described members of a class, private and inherited ones included, and sorts them into
// handlers and fields. A described method has to be non-const and take at most one parameter, or
// no CallMethod fits and the build fails.
template <class Class>
void RegisterComponent() {
  namespace describe = boost::describe;
  static_assert(describe::has_describe_members<Class>::value, "the class needs DL_COMPONENT");
  using Members =
      describe::describe_members<Class, describe::mod_any_access | describe::mod_any_member |
                                            describe::mod_inherited>;

  ComponentType type{.name = TypeName<Class>()};
  type.create = []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); };
  boost::mp11::mp_for_each<Members>([&type]<class Member>(Member) {
    if constexpr ((Member::modifiers & describe::mod_function) != 0) {
      // The name and pointer are static members of the type Member, so this lambda needs no
      // capture either.
      type.methods.push_back({Member::name, [](Component& target, std::string_view argument) {
                                CallMethod(target, Member::pointer, argument);
                              }});
    } else {
      type.fields.push_back(DescribeField<Class, Member::pointer>(Member::name));
    }
  });
  ComponentType::Register(typeid(Class), std::move(type));
}

}  // namespace detail

// Registers the classes from left to right.
template <class... Classes>
void RegisterComponents() {
  (detail::RegisterComponent<Classes>(), ...);
}

}  // namespace dl
