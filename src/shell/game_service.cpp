/*
 * Takes a player into the lobby and back out to the login page. On the way in, `LoadPlayer`
 * gathers five replies, then fills the shared `GameInfo`, `MailManger` and `ActManager`, and only
 * after that does the lobby open. On the way out, the order is reversed: requests and dialogs end
 * first, then the player's data is cleared, and finally the login page is shown. The activities'
 * configurations are not requested here, so `ActManager` must have received them before.
 */
#include "shell/game_service.h"

#include <utility>

#include <fmt/core.h>

#include "data/tables/static_data.h"
#include "engine/log.h"
#include "foundation/dialog_manager.h"
#include "net/bridge/intent_service.h"
#include "net/http/network_manager.h"
#include "shell/activity/act_manager.h"
#include "shell/activity/mail_manger.h"
#include "shell/game_ui.h"
#include "shell/login/auto_login_manager.h"
#include "shell/login/facebook_service.h"
#include "shell/login/login_info.h"
#include "shell/player/game_info.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl::GameService {
namespace {

Task<> LoadPlayer(std::string uid) {
  // None of the five requests needs another's reply, so all are created before the first wait.
  const auto roleRequest = RequestUserDataAsync(uid);
  const auto itemRequest = RequestItemDataAsync();
  const auto dayRequest = RequestDailyDataAsync();
  const auto activityRequest = RequestActDataAsync();
  const auto mailRequest = MailManger::getMailAsync();
  // The player hears of the first failure only.
  itemRequest.IgnoreFailure();
  dayRequest.IgnoreFailure();
  activityRequest.IgnoreFailure();
  mailRequest.IgnoreFailure();

  // Not const, because a half-done tutorial resets `step` below. With 10 rows in the table, a step
  // of 3 becomes 0, while 0 and 10 stay as they are.
  RoleData role = co_await roleRequest;
  const auto items = co_await itemRequest;
  auto days = co_await dayRequest;
  auto activities = co_await activityRequest;
  const auto mails = co_await mailRequest;

  // A tutorial that was left half-way begins again.
  if (role.step > 0 && role.step < StaticData::Stuff().GuideStepTable().Count()) role.step = 0;

  // Nothing below waits, so the coroutine cannot be suspended with only half of the player's data
  // replaced.
  GameInfo& player = GameInfo::Stuff();
  player.roleData = std::move(role);
  player.itemManager.Init(items);
  player.dailyManager.Init(std::move(days));
  player.actRecordManager.Init(std::move(activities));
  MailManger::Stuff().initMails(mails);
  // Has to come after `roleData` is stored: times that count from the role's creation are worked
  // out from the role in `GameInfo`.
  ActManager::Stuff().resetAct();
}

}  // namespace

Task<> GotoMainPageWithRole(RoleInfo role) {
  co_await LoadPlayer(role._id);
  // Sets the page cycle back before the lobby comes to the top.
  GameUI::OnPreFirstGotoMainPage();
  UIEngine::Stuff().ForwardOrBackTo(PageName::kMainPage);
  // Not awaited, since the lobby is already open and nothing in it depends on the reply about an
  // invite.
  getIntentServiceParam();
}

void GotoLoginPageAndCleanData() {
  // These come first, so that the pages and tasks that they wake still find the player.
  UIEngine& ui = UIEngine::Stuff();
  ui.RemoveFromStack(PageName::kSocialConsentPage);
  NetworkManager::Stuff().CancelAllRequests();
  DialogManager::DropWaiting();

  AutoLoginManager::Stuff().SetBranch("");
  FacebookService::Logout();
  GameInfo::Stuff().Clean();
  LoginInfo::Stuff().Clean();

  ui.ForwardOrBackTo(PageName::kLoginPage);
  // Follows the change to the login page, so that pages left behind by that change can be among
  // those destroyed.
  ui.DestroyPooledPages();
  ui.CloseBlock();
  ui.HideFlaoting(FloatingName::kNetworkBlockFloating);
}

Task<RoleData> RequestUserDataAsync(std::string uid) {
  return NetworkManager::Stuff().RequestMustSuccessAsync<RoleData>(GameHttp::RoleSelect,
                                                                   {{"uid", std::move(uid)}});
}

Task<std::vector<ItemInfo>> RequestItemDataAsync() {
  return NetworkManager::Stuff().RequestMustSuccessAsync<std::vector<ItemInfo>>(
      GameHttp::RoleItemGet);
}

Task<DailyManager::Records> RequestDailyDataAsync() {
  return NetworkManager::Stuff().RequestMustSuccessAsync<DailyManager::Records>(
      GameHttp::RoleDailyGet);
}

Task<ActRecordManger::Records> RequestActDataAsync() {
  return NetworkManager::Stuff().RequestMustSuccessAsync<ActRecordManger::Records>(
      GameHttp::RoleActGet);
}

Task<> getIntentServiceParam() {
  const FormFields query = IntentService::Param();
  for (const auto& [key, value] : query) Log::Info(fmt::format("{} => {}", key, value));
  // The fields are read by position and their keys are ignored. For `a=invite&b=42` the server
  // gets 42 as `fUid`; with fewer than two fields, or another first value, nothing is sent.
  if (query.size() < 2 || query[0].second != "invite") co_return;
  co_await NetworkManager::Stuff().RequestMustSuccessAsync<int>(GameHttp::InviteFriend,
                                                                {{"fUid", query[1].second}});
}

}  // namespace dl::GameService
