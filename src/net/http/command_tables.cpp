/*
 * Joins base URLs with command paths and registers the results with `NetworkManager`. Each setter
 * stores its base in the record behind `Bases()`, logs it and registers that server's commands,
 * which read the base back through `ServerTypeToURL` or `EnsureServerURL`. A base must therefore
 * be set before its commands can be registered. The platform and login bases are separate slots,
 * so changing one leaves the other's commands as they were.
 */
#include "net/http/command_tables.h"

#include <optional>

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "net/http/commands.h"
#include "net/http/network_manager.h"

namespace dl {
namespace {

struct Route {
  int id;
  const char* path;
};

// Each path begins with "/", because the bases end without one.
constexpr Route kLoginRoutes[] = {
    {LoginHttp::Login, "/login/"},           {LoginHttp::Server, "/server/"},
    {LoginHttp::Config, "/config/"},         {LoginHttp::BindList, "/bind/list"},
    {LoginHttp::BindSubmit, "/bind/submit"}, {LoginHttp::BindRemove, "/bind/remove"},
};

// An id left out of this table is not registered by `RegisterGameHttpCommand`. "/login/" also
// occurs in `kLoginRoutes`; the two differ by id and by base.
constexpr Route kGameRoutes[] = {
    {GameHttp::PlayerLogin, "/login/"},
    {GameHttp::RoleCreat, "/role/create/"},
    {GameHttp::RoleSelect, "/role/select/"},
    {GameHttp::RoleItemGet, "/getter/data/item"},
    {GameHttp::RoleDailyGet, "/getter/data/daily"},
    {GameHttp::RoleActGet, "/getter/data/active"},
    {GameHttp::RoleEdit, "/role/rename/rename"},
    {GameHttp::RoleBind, "/role/bind/"},
    {GameHttp::RoleRemoveBind, "/role/bind/remove"},
    {GameHttp::BindReward, "/active/bind/"},
    {GameHttp::NormalAd, "/ad/normalAd"},
    {GameHttp::GladTime, "/ad/gladTime"},
    {GameHttp::ReduceAdTime, "/ad/reduceTime"},
    {GameHttp::UpdateAddress, "/shop/exchangeShop/address"},
    {GameHttp::GetAddress, "/shop/exchangeShop/getAddress"},
    {GameHttp::ExchangeShopBuy, "/shop/exchangeShop/buy"},
    {GameHttp::GetSort, "/getter/sort/"},
    {GameHttp::InviteFriend, "/invite/inviteFriend"},
    {GameHttp::InviteGetGift, "/invite/getGift"},
    {GameHttp::ShareFriend, "/invite/shareFriend"},
    {GameHttp::BattleEnd, "/battle/result"},
    {GameHttp::BattleOffline, "/battle/offline"},
    {GameHttp::GetRoleSimple, "/getter/role/simple"},
    {GameHttp::WorldCruiseShare, "/active/worldCruise/share"},
    {GameHttp::WorldCruiseSubmit, "/active/worldCruise/submit"},
    {GameHttp::LotterySubmit, "/active/lottery/submit"},
    {GameHttp::LotteryAD, "/active/lottery/share"},
    {GameHttp::GuideStep, "/role/step/"},
    {GameHttp::CTData, "/treasure/data"},
    {GameHttp::CTSubmit, "/treasure/submit"},
    {GameHttp::CTCancel, "/treasure/cancel"},
    {GameHttp::CTRecord, "/treasure/record"},
    {GameHttp::CTWinnings, "/treasure/winning"},
    {GameHttp::Chip2Ticket, "/shop/exchangeRupee/"},
    {GameHttp::CarnivalSubmit, "/active/carnival/submit"},
    {GameHttp::CarnivalReward, "/active/carnival/reward"},
    {GameHttp::RankweekInfo, "/active/rankReward/rank"},
    {GameHttp::RankWeekReward, "/active/rankReward/submit"},
    {GameHttp::MailsGatter, "/public/mail/getter"},
    {GameHttp::MailRead, "/public/mail/read"},
    {GameHttp::MailDel, "/public/mail/remove"},
    {GameHttp::MilAttchGatter, "/public/mail/submit"},
    {GameHttp::SuperMail, "/active/supmail/submit"},
    {GameHttp::Vote, "/vote/submit"},
    {GameHttp::BattleStart, "/battle/start"},
    {GameHttp::BattleSubmit, "/battle/submit"},
    {GameHttp::BattleRecord, "/battle/record"},
    {GameHttp::NewKxAD, "/ad/submit"},
};

// An empty optional means not set yet. An empty string counts as set and passes `Required`.
struct BaseUrls {
  std::optional<std::string> game;
  std::optional<std::string> platform;
  std::optional<std::string> login;
};

BaseUrls& Bases() {
  return Immortal<BaseUrls>();
}

// The result refers to the stored string itself, so it must not be held across a setter call. The
// callers here return copies.
const std::string& Required(const std::optional<std::string>& base, const char* failure) {
  if (!base) throw Exception(failure);
  return *base;
}

}  // namespace

namespace GameNetwork {

void SetGameServerUrl(const std::string& url) {
  // Stored before registering, since `RegisterGameHttpCommand` reads it back and would otherwise
  // throw on the first call or use the old base on a later one.
  Bases().game = url;
  Log::Info("[GameNetwork] Game server has been set to: " + url);
  RegisterGameHttpCommand();
}

void SetPlatformServer(const std::string& url) {
  Bases().platform = url;
  Log::Info("[GameNetwork] Platform server has been set to: " + url);
  RegisterPlatformHttpCommand();
}

// Without a `default` label, a compiler can warn when a new enumerator has no case. The throw at
// the end catches values outside the enumeration.
std::string ServerTypeToURL(ServerType serverType) {
  switch (serverType) {
    case ServerType::Platform:
      return Required(
          Bases().platform,
          "[GameNetwork] platformServerUrl not set yet, use GameHttp.platformServerUrl to set");
    case ServerType::Game:
      return Required(Bases().game,
                      "[GameNetwork] gameServerUrl not set yet, set GameHttp.gameServerUrl after "
                      "user select game server");
  }
  throw Exception(fmt::format("Unknown serverType: {}", static_cast<int>(serverType)));
}

// The full address is fixed here. With the game base "R/s7", the path "/role/create/" is
// registered as "R/s7/role/create/", and it stays so until the command is registered again.
void RegisterCommand(int id, ServerType serverType, const std::string& urlPostFix, bool block) {
  NetworkManager::Stuff().RegisterCommand(id, {ServerTypeToURL(serverType) + urlPostFix, block});
}

// The last argument marks these commands as blocking, so input stays blocked while one is pending.
void RegisterGameHttpCommand() {
  for (const auto& [id, path] : kGameRoutes) RegisterCommand(id, ServerType::Game, path, true);
}

// Not blocking, so sending statistics does not interrupt the player.
void RegisterPlatformHttpCommand() {
  RegisterCommand(PlatformHttp::Logger, ServerType::Platform, "/logger/", false);
}

}  // namespace GameNetwork

namespace LoginNetwork {

// A "{0}" in the base is registered as it stands and filled in for each request: "P/{0}" with the
// path "/login/" and the parameter "guest" is posted to "P/guest/login/".
void SetServer(const std::string& url) {
  Bases().login = url;
  Log::Info("[LoginNetwork] Platform server has been set to: " + url);
  RegisterLoginHttpCommand();
}

std::string EnsureServerURL() {
  return Required(
      Bases().login,
      "[LoginNetwork] platformServerUrl not set yet, use GameHttp.platformServerUrl to set");
}

void RegisterCommand(int id, const std::string& urlPostFix, bool block) {
  NetworkManager::Stuff().RegisterCommand(id, {EnsureServerURL() + urlPostFix, block});
}

void RegisterLoginHttpCommand() {
  for (const auto& [id, path] : kLoginRoutes) RegisterCommand(id, path, true);
}

}  // namespace LoginNetwork
}  // namespace dl
