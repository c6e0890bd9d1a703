/*
 * Plays the game at random in strict mode, where an unexpected exception ends the run. Each step
 * draws one action, and most actions tap a control that PickControl chooses with a leaning towards
 * those tapped least. The counts in taps_ steer that choice, while the page event fills visited_.
 * After the last step the monkey must find its way back to the lobby, which shows that the game
 * has not got stuck.
 */
#include "app/drive/monkey.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "app/drive/sight.h"
#include "data/tables/item_ids.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/widgets/input_field.h"
#include "localserver/local_server.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl::drive {
namespace {

constexpr int kMaxStepsHome = 1000;

/// Between them these fill in every form rightly, and wrongly in every way that we know of.
constexpr auto kTexts = std::to_array<const char*>({
    "Asha",
    "रोहन शर्मा",
    "عائشہ خان",
    "WWWWWWWWWWWWWWWW",
    "9876543210",
    "asha@example.com",
    "12 Lake Road, Pune 411001",
    "",
    "x",
    "a*b%20 {0}",
    "<color=#ff0000>x",
    "👍🏽👍🏽",
    "A text that is a good deal longer than any name may be",
});

class Monkey : public Referable {
 public:
  // The monkey has a source of its own, seeded by one draw, so its choices and the game's do not
  // take numbers from each other afterwards.
  explicit Monkey(Driver& driver) : driver_(driver), chance_(Random::Next()) {
    // The page that is already on top raises no event, so it is entered by hand.
    if (const Ref<Page> top = UIEngine::Stuff().Top()) Visit(*top);
    UIEngine::Stuff().TopPageChanged.Add(*this, &Monkey::Visit);
  }

  void Step() {
    // Out of 100: 66 single taps, 5 bursts of two to six, 4 taps anywhere, 5 drags, 7 back keys,
    // 11 waits and 2 changes of fortune.
    const int roll = chance_.Range(0, 100);
    if (roll < 66) {
      TapControl(1);
    } else if (roll < 71) {
      TapControl(chance_.Range(2, 7));
    } else if (roll < 75) {
      driver_.Tap(AnyPoint());
    } else if (roll < 80) {
      driver_.Drag(AnyPoint(), AnyPoint());
    } else if (roll < 87) {
      driver_.PressBackKey();
    } else if (roll < 98) {
      driver_.RunSeconds(chance_.Range(0.0F, 3.0F));
    } else {
      ChangeFortune();
    }
    driver_.RunSeconds(chance_.Range(0.0F, 0.2F));
  }

  // Faults are cleared first, since a failing server could bar the way. Each round waits for
  // something to touch before it looks for the lobby, then presses back one time in three and
  // otherwise taps a control.
  void GoHome() {
    driver_.Server().ClearFaults();
    for (int step = 0; step < kMaxStepsHome; ++step) {
      WaitForControl();
      if (IsInLobby()) return;
      if (chance_.Range(0, 3) == 0) {
        driver_.PressBackKey();
      } else {
        TapControl(1);
      }
      driver_.RunSeconds(0.5);
    }
    throw StepFailure("the lobby cannot be reached");
  }

  const std::set<std::string>& Visited() const { return visited_; }

 private:
  void Visit(const Page& page) { visited_.insert(page.Name()); }

  template <class List>
  auto AnyOf(const List& list) {
    // The upper bound is left out, so the index stays in range; the list must not be empty.
    return list[chance_.Range(0, static_cast<int>(list.size()))];
  }

  Vec2 AnyPoint() {
    return Scene::ScreenSize() * Vec2{chance_.Range(0.0F, 1.0F), chance_.Range(0.0F, 1.0F)};
  }

  /// Any control that can be touched now. The less one has been tapped, the likelier it is.
  std::optional<Driver::Target> PickControl() {
    std::vector<std::pair<float, SceneObject*>> ranked;
    for (const Control* const control : SceneObject::Root().GetComponentsInChildren<Control>()) {
      if (!control->IsActiveAndEnabled() || !control->Interactable()) continue;
      const auto taps = static_cast<float>(taps_[control->Object().Path()]);
      // The lowest rank wins. An untapped control draws between 0 and 1, one tapped nine times
      // between 0 and 10, so the latter still has a chance, but a small one.
      ranked.emplace_back(chance_.Range(0.0F, 1 + taps), &control->Object());
    }
    // Sorting by rank alone keeps pointer values, which may differ between runs, out of the order;
    // ties stay in tree order.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [rank, object] : ranked) {
      if (const auto point = TouchPoint(*object)) return Driver::Target{*object, *point};
    }
    return std::nullopt;
  }

  Driver::Target WaitForControl() {
    for (const double end = Clock::Seconds() + Driver::kPatience; Clock::Seconds() < end;) {
      if (const auto target = PickControl()) return *target;
      driver_.RunSeconds(0.1);
    }
    throw StepFailure("input stays blocked, with nothing to answer");
  }

  void TapControl(int times) {
    const Driver::Target target = WaitForControl();
    // The path is counted before the tap, because the tap may remove the object. A burst counts
    // once.
    ++taps_[target.object.Path()];
    if (target.object.GetComponent<InputField>()) {
      driver_.Tap(target.point);
      return driver_.TypeOver(AnyOf(kTexts));
    }
    for (int i = 0; i < times; ++i) driver_.Tap(target.point);
  }

  /// Some pages are only for the rich, for the broke, or for those who were away for long.
  void ChangeFortune() {
    // One time in four the clock leaps by 100 seconds, an hour, a day or eight days, without
    // frames in between. Otherwise the server sets the coins or coupons to one of four amounts.
    if (chance_.Range(0, 4) == 0) {
      Clock::Advance(AnyOf(std::array{100, 3'600, 86'400, 8 * 86'400}));
    } else {
      driver_.Server().SetItem(AnyOf(std::array{ItemIds::kCoin, ItemIds::kCoupon}),
                               AnyOf(std::array{0, 40, 3'000, 9'999'999}));
    }
  }

  static bool IsInLobby() {
    const Ref<Page> top = UIEngine::Stuff().Top();
    // The main page may be on top and still be covered, so the middle of the screen must also
    // belong to it.
    const SceneObject* const hit = Stage::HitTest(Scene::ScreenSize() / 2);
    return top && top->Name() == PageName::kMainPage && hit && hit->IsWithin(top->Object());
  }

  Driver& driver_;
  RandomSource chance_;
  std::map<std::string, int> taps_;
  std::set<std::string> visited_;
};

}  // namespace

void RunMonkey(Driver& driver, int steps) {
  driver.SetStrict(true);
  // Cancelling the consent sheet is the player's own doing, and the login reports it this way.
  driver.Allow("fb login fail: ");

  Monkey monkey(driver);
  for (int step = 0; step < steps; ++step) monkey.Step();
  monkey.GoHome();

  fmt::print("visited:");
  for (const std::string& name : monkey.Visited()) fmt::print(" {}", name);
  fmt::print("\n");
}

}  // namespace dl::drive
