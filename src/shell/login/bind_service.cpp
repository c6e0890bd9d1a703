/*
 * Ties a guest account to a Facebook login and unties it again, working from the logins and
 * bindings held in `LoginInfo`. Both operations check that state first, then obtain a Facebook
 * login, then send the platform request, and change `bindInfoList` only once the request has
 * succeeded. The lookups search the lists in memory and ask no server, so they mean something only
 * after a login has filled them.
 */
#include "shell/login/bind_service.h"

#include <algorithm>

#include "engine/log.h"
#include "net/http/network_manager.h"
#include "shell/login/login_service.h"

namespace dl::BindService {
namespace {

bool IsFacebook(const BindInfo& binding) {
  return binding.sdk == LoginBranch::kFacebook;
}

/// The Facebook login of the current account, made now if the player came in as a guest.
Task<UserPlatformInfo> OwnFacebookLogin() {
  // A player who came in through Facebook already has this record, so the second login prompt is
  // needed for guests only.
  if (const auto loggedIn = FindLoginedBranchInfo(LoginBranch::kFacebook)) co_return *loggedIn;
  const UserPlatformInfo facebook = co_await LoginService::RequestLoginPlatformAsFBAsync();
  const std::optional<UserPlatformInfo> guest = FindLoginedBranchInfo(LoginBranch::kGuest);
  // The two logins must lead to the same platform account. Somebody who signs into a different
  // Facebook account is stopped here, before any binding is removed.
  if (!guest || guest->guid != facebook.guid) {
    throw Exception("the fb account not bind to current logied account");
  }
  co_return facebook;
}

}  // namespace

bool IsAlreadyBindFB() {
  return std::ranges::any_of(LoginInfo::Stuff().bindInfoList, IsFacebook);
}

bool IsGuestBranchLogined() {
  return FindLoginedBranchInfo(LoginBranch::kGuest).has_value();
}

bool IsFbBranchLogied() {
  return FindLoginedBranchInfo(LoginBranch::kFacebook).has_value();
}

std::optional<LogiedBranchInfo> FindFirstLoginedBranchInfo() {
  const LoginInfo& login = LoginInfo::Stuff();
  if (login.logindBranchInfo.empty()) return std::nullopt;
  return login.FirstBranch();
}

std::optional<UserPlatformInfo> FindLoginedBranchInfo(std::string_view branch) {
  for (const LogiedBranchInfo& login : LoginInfo::Stuff().logindBranchInfo) {
    if (login.branch == branch) return login.info;
  }
  return std::nullopt;
}

Task<> BindFaceBookAsync() {
  Log::Info("[BindService] BindFaceBookAsync...");
  if (IsAlreadyBindFB()) throw Exception("already bind fb");
  const std::optional<UserPlatformInfo> guest = FindLoginedBranchInfo(LoginBranch::kGuest);
  if (!guest) throw Exception("current is not guest login");

  const UserPlatformInfo facebook = co_await LoginService::RequestLoginPlatformAsFBAsync();
  co_await NetworkManager::Stuff().RequestMustSuccessAsync(
      LoginHttp::BindSubmit, {{"access1", guest->access}, {"access2", facebook.access}},
      LoginBranch::kGuest);
  // Only `sdk` is filled in, which is all that `IsFacebook` compares. The other fields stay empty
  // until a login fetches the list again.
  LoginInfo::Stuff().bindInfoList.push_back({.sdk = LoginBranch::kFacebook});
  Log::Info("[BindService] complete");
}

Task<> UnbindFaceBookAsync() {
  Log::Info("[BindService] UnbindFaceBookAsync...");
  if (!IsAlreadyBindFB()) throw Exception("fb not binded");

  const UserPlatformInfo facebook = co_await OwnFacebookLogin();
  LoginInfo& login = LoginInfo::Stuff();
  co_await NetworkManager::Stuff().RequestMustSuccessAsync(
      LoginHttp::BindRemove, {{"access", facebook.access}}, login.FirstBranch().branch);
  std::erase_if(login.bindInfoList, IsFacebook);
  Log::Info("[BindService] complete");
}

}  // namespace dl::BindService
