/// The stand-in providers, and a player to watch their ads.
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "ads/components.h"
#include "ads/stand_in/ad_stand_ins.h"
#include "data/components.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "ui/components.h"

namespace dl::test {

using AdStandIns::SetTrouble;
using AdStandIns::Source;
using AdStandIns::Trouble;

class AdFixture : public testing::Test {
 protected:
  AdFixture() {
    RegisterDataComponents();
    RegisterUiComponents();
    RegisterAdComponents();
    AdStandIns::Install();
  }

  // Needs an ad on the screen already. If the close button is absent, `ASSERT_TRUE` returns from
  // this helper alone, and the test that called it goes on.
  static void SkipAd() {
    ASSERT_TRUE(Scene::Find("btnCloseAd"));
    Input::PressBackKey();
    RunFrames(2);
  }

  // Differs from `SkipAd` only in when the back key comes: after `adFinished` has appeared.
  static void WatchAd() {
    ASSERT_TRUE(RunUntil([] { return Scene::Find("adFinished") != nullptr; }));
    SkipAd();
  }

  template <class T>
  static std::string FailureOfTask(const Task<T>& task) {
    return FailureOf([&task] { Await(task); });
  }

  // Counts lines, so a line that holds the text twice counts once.
  static auto TimesLogged(std::string_view text) {
    return std::ranges::count_if(LogLines(), [text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
};

}  // namespace dl::test
