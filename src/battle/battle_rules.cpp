/*
 * Works out where a die takes a piece, what the landing means and which table rows it earns.
 * Nothing is kept here: the figures are looked up in the static tables at each call.
 */
#include "battle/battle_rules.h"

#include <algorithm>

#include "data/tables/static_data.h"
#include "foundation/parse.h"

namespace dl::BattleRules {
namespace {

int Setting(std::string_view key) {
  return ParseInt(StaticData::Stuff().FlyBaseTable()[key]);
}

// The last row also serves more than seven dice.
int RowOfDiceCount(int dice) {
  if (dice <= 5) return kFinishRow;
  return dice == 6 ? kSixDiceRow : kSevenDiceRow;
}

}  // namespace

int TargetCell(int cell, int die) {
  // A new piece at -1 with a 3 goes to cell 2, and one at cell 4 goes to 7, a bust. The luck die
  // is 0, so adding it would leave the piece where it is.
  return die == kLuckDie ? kFinishCell : cell + die;
}

Landing LandingOn(int cell) {
  if (cell < kFinishCell) return Landing::OnLane;
  return cell == kFinishCell ? Landing::Finish : Landing::Bust;
}

// A luck die that is the lane's sixth and makes a combo earns the rows 2, 4 and 6.
std::vector<int> FinishRows(int lastDie, int diceOnLane, bool isCombo) {
  std::vector<int> rows;
  if (lastDie == kLuckDie) rows.push_back(kLuckRow);
  rows.push_back(RowOfDiceCount(diceOnLane));
  if (isCombo) rows.push_back(kComboRow);
  return rows;
}

std::vector<int> PopUpsOf(std::vector<int> rows) {
  if (std::ranges::count(rows, kLuckRow) > 0) std::erase(rows, kFinishRow);
  return rows;
}

int Points(int row) {
  return StaticData::Stuff().FlyPointsTable()[row].point;
}

int PopUpPoints(int type) {
  return Points(type) + (type == kLuckRow ? Points(kFinishRow) : 0);
}

int Lives() {
  return Setting("BustedNum");
}

int TimePerGame() {
  return Setting("TimePerGame");
}

int TimeBonus() {
  return Setting("TimeBonus");
}

int MaxFinish() {
  return Setting("MaxFinish");
}

int BattleMaxTime() {
  return static_cast<int>(StaticData::Stuff().BaseTable()["battleMaxTime"]);
}

}  // namespace dl::BattleRules
