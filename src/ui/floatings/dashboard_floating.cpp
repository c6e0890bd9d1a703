/*
 * Each switch passes its environment's name to `OnToggle`, which applies it and then sets all
 * three switches from `EntraceManager`.
 */
#include "ui/floatings/dashboard_floating.h"

#include "engine/widgets/toggle.h"
#include "foundation/code_linker_util.h"
#include "net/env/entrace_manager.h"

namespace dl {
namespace {

constexpr char kSandboxInternal[] = "sandbox-internal";
constexpr char kSandboxExternal[] = "sandbox-external";
constexpr char kProduction[] = "production";

}  // namespace

void DashboardFloating::OnToggleSandboxInternal(bool isOn) {
  OnToggle(kSandboxInternal, isOn);
}

void DashboardFloating::OnToggleSandboxExternal(bool isOn) {
  OnToggle(kSandboxExternal, isOn);
}

void DashboardFloating::OnToggleProduction(bool isOn) {
  OnToggle(kProduction, isOn);
}

/// Whatever comes of the tap, the switches end up showing the environment in force.
void DashboardFloating::OnToggle(const std::string& entrace, bool isOn) {
  // A switch turned off changes nothing by itself; `ShowCurrent` turns it back on if its
  // environment is still in force.
  if (isOn) Guarded([&] { EntraceManager::SetEntrace(entrace); });
  ShowCurrent();
}

void DashboardFloating::ShowCurrent() {
  for (const std::string entrace : {kSandboxInternal, kSandboxExternal, kProduction}) {
    // The object's name is built from the environment's, as in "$toggle_production", so the
    // template must change along with the constants.
    SceneObject& part = *CodeLinkerUtil::FindByPath(Object(), "Group/$toggle_" + entrace);
    // A notifying setter would call the toggle handlers again from in here.
    part.Require<Toggle>().SetIsOnWithoutNotify(entrace == EntraceManager::Entrace());
  }
}

}  // namespace dl
