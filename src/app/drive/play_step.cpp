#include "app/drive/play_step.h"

#include <limits>

#include "app/drive/sight.h"
#include "battle/battle_manager.h"
#include "localserver/house.h"

namespace dl::drive {
namespace {

/// Where the board takes a touch on that button, as soon as it does. None if the battle ends first,
/// which its clock may bring about at any moment.
std::optional<Vec2> AwaitButton(Driver& driver, const std::string& name) {
  std::optional<Vec2> point;
  const bool ready = driver.RunUntil([&] {
    if (BattleManager::ins().IsBattleEnd) return true;
    const auto found = FindVisible(name);
    if (!found.empty()) point = TouchPoint(*found.front());
    return point.has_value();
  });
  if (!ready) throw StepFailure(name + " cannot be tapped");
  return point;
}

void TapUnlessEnded(Driver& driver, const std::string& name) {
  if (const auto point = AwaitButton(driver, name)) driver.Tap(*point);
}

}  // namespace

void PlayBattle(Driver& driver, Arguments& arguments) {
  int dice = arguments.IsEmpty() ? std::numeric_limits<int>::max() : arguments.Number<int>();
  // Until the board is up, the state may still be that of the battle before.
  if (!driver.RunUntil([] { return !FindVisible("btnRoll").empty(); })) {
    throw StepFailure("there is no board");
  }

  const server::ScoringRules rules = server::ScoringRules::Load();
  const BattleManager& battle = BattleManager::ins();
  for (; dice > 0 && AwaitButton(driver, "btnRoll"); --dice) {
    const auto board = server::Replay(rules, battle.rollList, battle.saveBattleList);
    if (!board || board->IsOver()) throw StepFailure("the battle should have ended");
    const std::size_t placed = battle.saveBattleList.size();
    if (battle.MayRoll()) TapUnlessEnded(driver, "btnRoll");
    TapUnlessEnded(driver, "btnWay" + std::to_string(server::BestLane(*board)));
    if (!battle.IsBattleEnd && battle.saveBattleList.size() == placed) {
      throw StepFailure("the board ignored a tap");
    }
  }
  AwaitButton(driver, "btnRoll");
}

}  // namespace dl::drive
