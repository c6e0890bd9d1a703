/// The developer's options, behind five quick taps on the login page's version.
#pragma once

#include <string_view>

#include "ui/page.h"

namespace dl {

class Animation;
class Dropdown;
class InputField;
class Text;
class Toggle;

class DebugPage : public Page {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;

 private:
  void RefreshView();

  void onToggleDebug();
  void onToggleGuide();
  void onChangeEntrance();
  void OnInputFinished();
  void OnBack() { Close(); }
  void OnClose() { Close(); }

  SceneObject& Part(std::string_view path) const;
  Toggle& DebugToggleUnit() const;
  Toggle& GuideToggleUnit() const;
  /// Holds what counts only in debug mode.
  SceneObject& DebugRoot() const;
  InputField& GuestInputField() const;
  dl::Dropdown& Dropdown() const;

  OptionalRef<Animation> anim_;
  Ref<Text> lastLoginID_;

  DL_COMPONENT(DebugPage, Page, anim_, lastLoginID_, onToggleDebug, onToggleGuide, onChangeEntrance,
               OnInputFinished, OnBack, OnClose)
};

}  // namespace dl
