// The counters by which ads between pages would be paced.

#include <algorithm>
#include <map>
#include <optional>

#include "data/tables/static_data.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "foundation/parse.h"
#include "shell/game_ui.h"
#include "shell/player/game_info.h"

namespace dl::GameUI {
namespace {

constexpr int kPagesInCycle = 15;

// The counters shared by the functions below. They live in memory only, so a new start of the app
// begins with these defaults.
struct Pacing {
  std::map<std::string, int> protectDic;
  int globleIgnoreChnage = 0;
  int pageIndex = 0;
  std::optional<std::vector<int>> sequence;
};

}  // namespace

void OnPreFirstGotoMainPage() {
  // `NexPageIndex` adds 1 before it returns, so -1 makes its next result 0.
  Immortal<Pacing>().pageIndex = -1;
}

// A page takes part simply by being a key of the table, so the set of pages changes with the data
// and not with the code.
bool IsInAdPage(std::string_view page) {
  return StaticData::Stuff().RandomADTable().ContainsKey(page);
}

void CountAdPageChange() {
  if (int& toIgnore = Immortal<Pacing>().globleIgnoreChnage; toIgnore > 0) --toIgnore;
  StaticData& tables = StaticData::Stuff();
  if (tables.BaseTable()["randomAd"] == 1 &&
      GameInfo::Stuff().Role().step < tables.GuideStepTable().Count()) {
    Log::Info("[GameUI] in guide.");
  }
}

void AddGlobleIgnoreCount() {
  ++Immortal<Pacing>().globleIgnoreChnage;
}

int NexPageIndex() {
  int& index = Immortal<Pacing>().pageIndex;
  // After 14 comes 15 % 15, which is 0. If the cycle was never restarted, the index begins at 0
  // and the first call returns 1.
  index = (index + 1) % kPagesInCycle;
  return index;
}

// The parsed numbers are kept for good, so a later change to the table is not picked up. Callers
// get a reference to the one shared vector.
const std::vector<int>& Sequence() {
  std::optional<std::vector<int>>& sequence = Immortal<Pacing>().sequence;
  if (!sequence) {
    sequence = StirngArrayToIntArray(Split(StaticData::Stuff().AdTimingTable()["adTiming"], ","));
  }
  return *sequence;
}

std::vector<int> StirngArrayToIntArray(std::span<const std::string_view> pieces) {
  // Sized in advance because `transform` writes through `begin()` and does not append. The pieces
  // of "3,5,8" give 3, 5 and 8 in that order.
  std::vector<int> numbers(pieces.size());
  std::ranges::transform(pieces, numbers.begin(), ParseInt);
  return numbers;
}

bool RandomBool(int wanFenBi) {
  // With 2500, a draw of 2499 succeeds and one of 2500 does not, which makes a chance of one in
  // four.
  return Random::Range(0, 10'000) < wanFenBi;
}

int GetProtectedCount(const std::string& page) {
  const std::map<std::string, int>& counts = Immortal<Pacing>().protectDic;
  // Looks the page up without adding it. An entry made here would make the first
  // `IncreaseProtectedCount` count 1 instead of 0.
  return counts.contains(page) ? counts.at(page) : 0;
}

void IncreaseProtectedCount(const std::string& page) {
  // `try_emplace` leaves an existing entry alone and reports whether it added one. Three calls for
  // the same page thus give 0, 1 and 2.
  const auto [entry, added] = Immortal<Pacing>().protectDic.try_emplace(page, 0);
  if (!added) ++entry->second;
}

bool Contain(std::span<const int> array, int element) {
  return std::ranges::find(array, element) != array.end();
}

}  // namespace dl::GameUI
