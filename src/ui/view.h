/// The base of pages and floatings: the component on the root object of their template.
#pragma once

#include <any>
#include <optional>

#include "engine/component.h"

namespace dl {

/// What a parameter or a result holds, if that is exactly a T. Text is always a `std::string`.
template <class T>
std::optional<T> ValueAs(const std::any& value) {
  const T* const held = std::any_cast<T>(&value);
  return held ? std::optional<T>(*held) : std::nullopt;
}

/// A failure in any of the calls below is logged, and the navigation goes on.
class View : public Component {
 public:
  /// The argument of the last opening.
  std::any param;

  /// `if (ParamAs<std::string>() == "BeginGame")`, `if (auto tab = ParamAs<BTabState>())`.
  template <class T>
  std::optional<T> ParamAs() const {
    return ValueAs<T>(param);
  }

  /// Whether the page engine shows it. False on creation.
  bool Active() const { return active_; }
  void SetActive(bool active);

  /// Ten for each page that lay below it when it was opened.
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  SceneObject& rectTransform() const { return Object(); }

  /// Once for each instance, when it has its name and its layer.
  virtual void OnCreate() {}
  /// The engine never calls it; per-frame work belongs in `Update`.
  virtual void OnFrameUpdate() {}
  virtual void OnActive() {}
  virtual void OnInactive() {}
  /// After `Forward` or `ShowFloating` has set `param`.
  virtual void OnParamChanged() {}

 private:
  bool active_ = false;
  int depth_ = 0;

  DL_COMPONENT(View, Component)
};

}  // namespace dl
