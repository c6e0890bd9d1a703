/// What happens whenever another page comes to the top.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class Page;

namespace GameUI {

/// At start-up, before the first page opens.
void Init();

/// Installs the tutorial's check, which is told the name of each new top page but the guide's own.
void SetGuideCheck(std::function<void(const std::string& pageName)> check);

void OnTopPageChanged(Page& newTop);

// The pacing of ads between pages, in game_ui_ad_pacing.cpp. It counts, but shows no ad.

/// Starts the cycle of `NexPageIndex` again.
void OnPreFirstGotoMainPage();
bool IsInAdPage(std::string_view page);
/// For `OnTopPageChanged`.
void CountAdPageChange();
/// Lets one more change to an ad page go by.
void AddGlobleIgnoreCount();

/// Advances through 0 to 14, and round again.
int NexPageIndex();
/// The numbers of the table "adTiming", read once.
const std::vector<int>& Sequence();
std::vector<int> StirngArrayToIntArray(std::span<const std::string_view> pieces);
/// True with a chance of so many ten-thousandths.
bool RandomBool(int wanFenBi);
int GetProtectedCount(const std::string& page);
/// The first call for a page leaves its count at 0.
void IncreaseProtectedCount(const std::string& page);
bool Contain(std::span<const int> array, int element);

}  // namespace GameUI
}  // namespace dl
