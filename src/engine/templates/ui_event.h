/// An event of a control, to which a template can bind a method: `onClick="ChooseWay(2)"`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/component.h"
#include "engine/event.h"

namespace dl {

/// A method of a component, as a template names it.
struct BoundHandler {
  /// Finds "Method" or "Method(argument)" on the nearest component, at or above `object`, that
  /// lists it. Throws when there is none.
  static BoundHandler Resolve(const SceneObject& object, std::string_view call);

  /// `value` is what the event carries. An argument written in the template replaces it.
  void operator()(std::string_view value = {}) const;

  Ref<Component> target;
  void (*method)(Component& target, std::string_view argument) = nullptr;
  std::optional<std::string> argument;
};

/// The template's handler runs first. `Clear` removes only the listeners that code added.
template <class... Args>
class UiEvent : public Event<Args...> {
 public:
  /// Failures are reported, not thrown.
  void operator()(Args... args) {
    Guarded([&] { bound(AsText(args)...); });
    this->RaiseGuarded(args...);
  }

  BoundHandler bound;

 private:
  template <class Value>
  static std::string AsText(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<Value>) {
      return std::to_string(value);
    } else {
      return value;
    }
  }
};

}  // namespace dl
