/*
 * Carries the player from the first page into the game. `InitAsync` starts a stored login unasked
 * or shows the buttons, and both ways meet in `Login`, which lets one attempt run at a time.
 * `LoginSteps` then clears old data, fetches configuration and tables, logs into the platform,
 * picks a game server, logs in there, and opens role creation or the lobby. The steps pass their
 * results on through the shared `LoginInfo` and `GameInfo`, so their order matters, and a failure
 * in one ends the attempt by exception.
 */
#include "shell/login/login_page.h"

#include <utility>

#include "ads/ad_manager.h"
#include "data/localization/localization.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/motion/tween.h"
#include "engine/widgets/text.h"
#include "foundation/code_linker_util.h"
#include "net/env/entrace_manager.h"
#include "net/env/game_manifest_manager.h"
#include "net/env/remote_conf_manager.h"
#include "net/http/command_tables.h"
#include "net/http/network_manager.h"
#include "net/remote/remote_static_data_loader.h"
#include "shell/game_service.h"
#include "shell/login/auto_login_manager.h"
#include "shell/login/facebook_service.h"
#include "shell/login/login_service.h"
#include "shell/login/version_checker.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/floatings/network_block_floating.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr double kQuickTapSeconds = 0.5;
constexpr int kTapsForDebugPage = 5;

/// Keeps the wait overlay up for as long as it lives, and leaves it with its usual text.
class WaitOverlay {
 public:
  WaitOverlay() : overlay_(UIEngine::Stuff().ShowFloating<NetworkBlockFloating>()) {}
  WaitOverlay(const WaitOverlay&) = delete;
  WaitOverlay& operator=(const WaitOverlay&) = delete;
  ~WaitOverlay() {
    SetText("");
    UIEngine::Stuff().HideFlaoting<NetworkBlockFloating>();
  }

  void SetText(const std::string& text) const {
    if (overlay_) overlay_->Set(text);
  }

 private:
  Ref<NetworkBlockFloating> overlay_;
};

// A key that is absent counts as false, and so does any text other than exactly "true".
bool ManifestSays(std::string_view key) {
  return GameManifestManager::Get(key, "false") == "true";
}

void ForgetLogin() {
  GameInfo::Stuff().Clean();
  LoginInfo::Stuff().Clean();
}

/// Fetches what the manifest wants fetched before a login: the configuration and the tables.
Task<> Prepare() {
  const WaitOverlay overlay;
  RemoteConfManager& remote = RemoteConfManager::Stuff();
  if (ManifestSays(ManifestKey::kUseRemoteConf)) {
    co_await remote.LoadRemoteConfAsync();
    // The check reads the configuration loaded just above. It throws when the client must not go
    // on, which ends the login before the tables are fetched.
    co_await VersionChecker::CheckOverNewVersionAsync();
  }
  if (ManifestSays(ManifestKey::kUseRemoteStaticData)) {
    // The size is only shown to the player; without one the brackets stay empty.
    const std::string size = remote.Conf().TryGet(RemoteConfKey::kStaticDataSize, "");
    overlay.SetText(Localization::Format("Load Data({0})...", size));
    co_await RemoteStaticDataLoader::LoadAsync();
  }
}

// Needs the logins and servers that `LoginService::Login` has put into `LoginInfo`. The server's
// address gets the id as a suffix, so sid "3" ends it with "/s3".
void ChooseGameServer() {
  const std::string sid = LoginService::DecideSid();
  Log::Info("[LoginPage] sid: " + sid);
  const LoginInfo::GameServers& servers = LoginInfo::Stuff().gameServerInfoDic;
  // A sid recorded for the account need not be among the servers just listed, so it is checked
  // before `at` is used.
  if (!servers.contains(sid)) throw KeyNotFoundException("game server " + sid + " is not listed");
  GameNetwork::SetGameServerUrl(servers.at(sid).remote + "/s" + sid);
  GameInfo::Stuff().loginedGameServerInfo = servers.at(sid);
}

}  // namespace

void LoginPage::Start() {
  btnFbLogin_->onClick.Add(*this, &LoginPage::onFbLoginClick);
  btnGusetLogin_->onClick.Add(*this, &LoginPage::onGuestLoginCllick);
  btnPlay_->onClick.Add(*this, &LoginPage::onPlayCllick);
  AnimateLogo();
}

void LoginPage::AnimateLogo() {
  Tweens::Sequence(*logo_)
      .Append(Tweens::LocalMove(*logo_, {47, -51}, 3))
      .Append(Tweens::LocalMove(*logo_, {27, -31}, 3))
      .Append(Tweens::Scale(*logo_, 1.2F, 1.5F))
      .Append(Tweens::Scale(*logo_, 1, 1.5F))
      .Yoyo();
}

// The label is looked up by path on first use and kept from then on.
Text& LoginPage::Label_version() {
  if (!labelVersion_) {
    labelVersion_ = CodeLinkerUtil::FindByPath(Object(), "$label_version")->GetComponent<Text>();
  }
  return *labelVersion_;
}

void LoginPage::RefreshVersion() {
  Label_version().SetText("v" + GameManifestManager::Get(ManifestKey::kVersion) + ".b" +
                          GameManifestManager::Get(ManifestKey::kBuild));
}

void LoginPage::OnButton(const std::string& msg) {
  if (msg != "version") return;
  const double now = Clock::Seconds();
  // `exchange` stores this tap's time and yields the previous one. Taps at 10.0, 10.4, 10.8, 11.2
  // and 11.6 seconds count from 1 to 5 and open the page; a gap of half a second or more starts
  // again at 1.
  const bool quick = now - std::exchange(lastClickVersionTime_, now) < kQuickTapSeconds;
  versionClickCount_ = quick ? versionClickCount_ + 1 : 1;
  if (versionClickCount_ < kTapsForDebugPage) return;
  versionClickCount_ = 0;
  UIEngine::Stuff().Forward(PageName::kDebugPage);
}

Task<> LoginPage::InitAsync() {
  AudioManager::PlayBgm(Sounds::kLobbyMusic);
  AutoLoginManager& stored = AutoLoginManager::Stuff();
  const std::string branch = stored.Work() ? stored.Branch() : "";
  // Used up before the attempt, so that a failed automatic login is not repeated when the page
  // next becomes active.
  if (!branch.empty()) stored.SetWork(false);

  // A stored branch with any other name is treated like none, and the buttons appear.
  const bool automatic = branch == LoginBranch::kGuest || branch == LoginBranch::kFacebook;
  loginButtonGroup_->SetActive(!automatic);
  if (!automatic) co_return;
  try {
    co_await Login(branch);
  } catch (...) {
    // Drops what the failed attempt has gathered, together with the stored branch, and gives the
    // player the buttons before the error travels on.
    ForgetLogin();
    stored.SetBranch("");
    loginButtonGroup_->SetActive(true);
    throw;
  }
}

void LoginPage::onFbLoginClick() {
  LoginByButton(LoginBranch::kFacebook);
}

void LoginPage::onGuestLoginCllick() {
  LoginByButton(LoginBranch::kGuest);
}

void LoginPage::onPlayCllick() {
  const std::string branch = EntraceManager::GetConfigOfCurrentEntrace(ManifestKey::kBranch);
  if (branch != LoginBranch::kGuest && branch != LoginBranch::kFacebook) {
    throw Exception("unsupport branch: " + branch);
  }
  LoginByButton(branch);
}

void LoginPage::LoginByButton(const std::string& branch) {
  // Not awaited: the buttons are switched on at once, while the login is still under way, and
  // `loggingIn_` is what turns away a further tap.
  Login(branch);
  loginButtonGroup_->SetActive(true);
}

Task<> LoginPage::Login(std::string branch) {
  // The wait overlay comes and goes between the steps, and a tap in such a gap starts no second
  // login beside the first.
  if (std::exchange(loggingIn_, true)) co_return;
  try {
    co_await LoginSteps(std::move(branch));
  } catch (...) {
    // The flag has to fall on failure as well, or each later attempt would return at once without
    // doing anything.
    loggingIn_ = false;
    throw;
  }
  loggingIn_ = false;
}

Task<> LoginPage::LoginSteps(std::string branch) {
  // `LoginService::Login` appends its login while `FirstBranch` reads the front, so an entry left
  // from an earlier attempt would go on being the one that counts.
  ForgetLogin();
  // The back key leads here from the lobby without a logout, and leaves that player's pages pooled.
  UIEngine::Stuff().DestroyPooledPages();
  if (branch == LoginBranch::kGuest) Util::SendFbTrack("LOGIN_GUEST", 1);
  if (branch == LoginBranch::kFacebook) Util::SendFbTrack("LOGIN_FB", 1);
  co_await Prepare();

  // Has to be installed before the login below, because the Facebook branch throws without a token
  // source.
  LoginService::SetGetThirdLoginAccessTokenAsync(GetThirdLoginAccessTokenAsync);
  co_await LoginService::Login(branch);
  ChooseGameServer();
  const UserGameServerInfo account =
      co_await RequestLoginGameServerAsync(LoginInfo::Stuff().FirstBranch().info.access);
  GameInfo::Stuff().userGameServerInfo = account;
  // Stored only after the platform and the game server have both accepted the login.
  AutoLoginManager::Stuff().SetBranch(branch);

  if (account.roles.empty()) {
    UIEngine::Stuff().Forward(PageName::kRoleCreatPage);
  } else {
    // Awaited, so that a failure here brings the buttons back after an automatic login too.
    co_await GameService::GotoMainPageWithRole(account.roles.front());
  }
}

Task<std::string> LoginPage::GetThirdLoginAccessTokenAsync(std::string /*branch*/) {
  co_await FacebookService::InitFBAsync();
  const FBLiginResult result = co_await FacebookService::LoginFBAsync();
  // A cancelled login ends here too, with no error text after the colon.
  if (result.status != ResultStatus::Success) throw Exception("fb login fail: " + result.error);
  co_return result.accessToken.value().text;
}

Task<UserGameServerInfo> LoginPage::RequestLoginGameServerAsync(std::string access) {
  return NetworkManager::Stuff().RequestMustSuccessAsync<UserGameServerInfo>(
      GameHttp::PlayerLogin, {{"access", std::move(access)}});
}

Task<> LoginPage::TestAD() {
  if (!ADManager::IsAnyAdPreloaded()) {
    Log::Info("ad not ready");
    co_return;
  }
  const bool watched = co_await ADManager::ShowNextAdAsync();
  Log::Info(watched ? "player watched ad" : "player skiped ad");
}

}  // namespace dl
