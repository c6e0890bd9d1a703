/// The name of every page and floating: its template's, and the key under which it is opened.
/// With these a room can open a page whose class lives in a higher room.
#pragma once

#include <string_view>

namespace dl::PageName {

// PageStack::Find compares this text with a page's Name, and PagePool files closed pages under it,
// so two constants with the same text would share one place in both.
inline constexpr std::string_view kDialog = "Dialog";
inline constexpr std::string_view kDialogEx = "DialogEx";
inline constexpr std::string_view kExitDialogPage = "ExitDialogPage";
inline constexpr std::string_view kLoadingPage = "LoadingPage";
inline constexpr std::string_view kMultiplePromptItemPage = "MultiplePromptItemPage";
inline constexpr std::string_view kSinglePromptItemPage = "SinglePromptItemPage";

// Being inline, each constant is a single object across all the sources that include this header,
// and needs no definition elsewhere.
inline constexpr std::string_view kFakeAdPage = "FakeAdPage";
inline constexpr std::string_view kWebAdPage = "WebAdPage";

// The views point at string literals, which live as long as the program, so they can be kept or
// captured without a copy.
inline constexpr std::string_view kDebugPage = "DebugPage";
inline constexpr std::string_view kLoginPage = "LoginPage";
inline constexpr std::string_view kSettingPage = "SettingPage";
inline constexpr std::string_view kSocialConsentPage = "SocialConsentPage";

// PagePool::Take accepts such a view directly, as its map compares with std::less<>; Put wants a
// std::string, which has to be made from the view explicitly.
inline constexpr std::string_view kBattlePage = "BattlePage";
inline constexpr std::string_view kBattleResultPage = "BattleResultPage";
inline constexpr std::string_view kBattleScorePage = "BattleScorePage";
inline constexpr std::string_view kBattleSearchPage = "BattleSearchPage";
inline constexpr std::string_view kBattleSettingPage = "BattleSettingPage";
inline constexpr std::string_view kExADWatchPage = "ExADWatchPage";
inline constexpr std::string_view kFinishBattleLogPage = "FinishBattleLogPage";

// The comparison is exact, so the spelling is part of the key. A letter changed here but not in
// the template's name leaves the two unmatched.
inline constexpr std::string_view kExchengeGuidePage = "ExchengeGuidePage";
inline constexpr std::string_view kGuidePage = "GuidePage";
inline constexpr std::string_view kToBattleGuidePage = "ToBattleGuidePage";

inline constexpr std::string_view kCouponLevelPage = "CouponLevelPage";
inline constexpr std::string_view kMainPage = "MainPage";
// The constant is the string with a k in front, a pattern that the whole list keeps.
inline constexpr std::string_view kRoleCreatPage = "RoleCreatPage";
inline constexpr std::string_view kRoleInfoEditorPage = "RoleInfoEditorPage";
inline constexpr std::string_view kRoleInfoPage = "RoleInfoPage";
inline constexpr std::string_view kRoleLevelPage = "RoleLevelPage";
inline constexpr std::string_view kRoleLevelUpPage = "RoleLevelUpPage";

inline constexpr std::string_view kActCarnivalPage = "ActCarnivalPage";
inline constexpr std::string_view kCrazyTreasurePage = "CrazyTreasurePage";
inline constexpr std::string_view kCrazyTreasureRecordPage = "CrazyTreasureRecordPage";
// Names are compared whole and not by prefix, so this key and the next never stand in for each
// other.
inline constexpr std::string_view kRuleInfoNewPage = "RuleInfoNewPage";
inline constexpr std::string_view kRuleInfoPage = "RuleInfoPage";

inline constexpr std::string_view kAdressEditorPage = "AdressEditorPage";
inline constexpr std::string_view kBuyConfirmPage = "BuyConfirmPage";
inline constexpr std::string_view kExchangeConfirmPage = "ExchangeConfirmPage";
inline constexpr std::string_view kExchangeSucessPage = "ExchangeSucessPage";
inline constexpr std::string_view kPreExchangeInfoPage = "PreExchangeInfoPage";
inline constexpr std::string_view kPreExchangePage = "PreExchangePage";
inline constexpr std::string_view kVirtualExchangeSucessPage = "VirtualExchangeSucessPage";

}  // namespace dl::PageName

namespace dl::FloatingName {

// The separate namespace only helps the reader: both kinds are plain string views, so the compiler
// accepts a floating's name where a page's is due.
inline constexpr std::string_view kCancelableBlockFloating = "CancelableBlockFloating";
inline constexpr std::string_view kDashboardFloating = "DashboardFloating";
inline constexpr std::string_view kNetworkBlockFloating = "NetworkBlockFloating";
inline constexpr std::string_view kPopFloating = "PopFloating";

}  // namespace dl::FloatingName
