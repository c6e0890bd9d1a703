/*
 * Reacts to each change of the top page by logging it, passing its name to the tutorial's check
 * and counting changes to ad pages. `Init` connects the listener. The check may be installed
 * later, as an empty one is skipped.
 */
#include "shell/game_ui.h"

#include <utility>

#include "engine/immortal.h"
#include "engine/log.h"
#include "shell/player/game_info.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl::GameUI {
namespace {

struct State {
  std::function<void(const std::string&)> checkGuide;
};

}  // namespace

void Init() {
  UIEngine::Stuff().TopPageChanged.Add(OnTopPageChanged);
}

void SetGuideCheck(std::function<void(const std::string&)> check) {
  Immortal<State>().checkGuide = std::move(check);
}

void OnTopPageChanged(Page& newTop) {
  const std::string& name = newTop.Name();
  Log::Info("[GameUI] TopPageChanged To: " + name);
  const auto& checkGuide = Immortal<State>().checkGuide;
  if (checkGuide && name != PageName::kGuidePage) checkGuide(name);
  // `roleData` is tested first because `CountAdPageChange` may read the role, and pages such as
  // the login page appear before there is one.
  if (GameInfo::Stuff().roleData && IsInAdPage(name)) CountAdPageChange();
}

}  // namespace dl::GameUI
