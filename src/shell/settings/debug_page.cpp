/*
 * Lets a tester switch debug mode and the guide, choose an entrance and enter a guest id.
 * `OnCreate` fills the widgets from the current settings, and the handlers write each change
 * straight back. `RefreshView` shows the debug section only in debug mode, and runs at each visit
 * and after each debug toggle. The accessors at the end look up their widgets by path at each
 * call, so renaming a scene object means changing its path here.
 */
#include "shell/settings/debug_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/motion/animation.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "foundation/code_linker_util.h"
#include "net/env/entrace_manager.h"
#include "shell/login/guest_credentials.h"
#include "shell/settings/develop_manager.h"

namespace dl {
namespace {

/// Enough of a guest id to tell two apart, and too little to log in with.
std::string Masked(std::string id) {
  constexpr int kVisible = 4;
  // An id of 10 characters becomes 6 stars and its last 4 characters.
  std::fill_n(id.begin(), std::ssize(id) - kVisible, '*');
  return id;
}

}  // namespace

void DebugPage::OnCreate() {
  // Set without notice, so that filling the page does not count as a change by the user.
  DebugToggleUnit().SetIsOnWithoutNotify(DevelopManager::IsDebug());
  GuideToggleUnit().SetIsOnWithoutNotify(DevelopManager::OpenGuide());
  GuestInputField().SetText(DevelopManager::CustomGuestId());

  const std::vector<std::string>& names = EntraceManager::EntraceList();
  Dropdown().SetOptions(names);
  for (int index = 0; index < std::ssize(names); ++index) {
    // An entrance that is not in the list leaves the selection alone.
    if (names[index] == EntraceManager::Entrace()) Dropdown().SetValueWithoutNotify(index);
  }
}

void DebugPage::OnNavigatedTo() {
  RefreshView();
  if (anim_) anim_->Play("DebugPageAnim");
}

void DebugPage::RefreshView() {
  const bool debug = DevelopManager::IsDebug();
  DebugRoot().SetActive(debug);
  if (!debug) {
    GuestInputField().SetText("");
    // The field is hidden outside debug mode, so the custom id is cleared with it and cannot
    // linger unseen.
    DevelopManager::SetCustomGuestId("");
  }
  lastLoginID_->SetText(Masked(VarnothLoginUtil::LoadOrCreateGuestId()));
}

void DebugPage::onToggleDebug() {
  DevelopManager::SetIsDebug(DebugToggleUnit().IsOn());
  RefreshView();
}

void DebugPage::onToggleGuide() {
  DevelopManager::SetOpenGuide(GuideToggleUnit().IsOn());
}

void DebugPage::onChangeEntrance() {
  EntraceManager::SetEntrace(Dropdown().SelectedText());
}

void DebugPage::OnInputFinished() {
  DevelopManager::SetCustomGuestId(GuestInputField().GetText());
}

SceneObject& DebugPage::Part(std::string_view path) const {
  return *CodeLinkerUtil::FindByPath(Object(), path);
}

Toggle& DebugPage::DebugToggleUnit() const {
  return Part("anchor/shareRoot/$DebugToggleUnit").Require<Toggle>();
}

Toggle& DebugPage::GuideToggleUnit() const {
  return Part("anchor/shareRoot/$GuideToggleUnit").Require<Toggle>();
}

SceneObject& DebugPage::DebugRoot() const {
  return Part("anchor/shareRoot/$DebugRoot");
}

InputField& DebugPage::GuestInputField() const {
  return Part("anchor/shareRoot/$DebugRoot/$GuestInputField").Require<InputField>();
}

Dropdown& DebugPage::Dropdown() const {
  // `dl::` is needed because inside this class `Dropdown` alone names the method.
  return Part("anchor/shareRoot/$Dropdown").Require<dl::Dropdown>();
}

}  // namespace dl
