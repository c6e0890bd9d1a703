/// A developer's panel for switching between the server environments. Nothing shows it.
#pragma once

#include <string>

#include "ui/floating.h"

namespace dl {

class DashboardFloating : public Floating {
 public:
  void OnToggleSandboxInternal(bool isOn);
  void OnToggleSandboxExternal(bool isOn);
  void OnToggleProduction(bool isOn);

  void OnActive() override { ShowCurrent(); }

 private:
  void OnToggle(const std::string& entrace, bool isOn);
  void ShowCurrent();

  DL_COMPONENT(DashboardFloating, Floating, OnToggleSandboxInternal, OnToggleSandboxExternal,
               OnToggleProduction)
};

}  // namespace dl
