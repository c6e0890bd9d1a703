/*
 * Turns the callbacks of `SocialSdk` into tasks: a callback holds a copy of a `CompletionSource`,
 * and the caller waits on that source's task. A login that is refused or fails still completes
 * normally, so callers have to look at `status` instead of relying on an exception. Whether
 * initialisation is done is kept in one `State` for the whole process.
 */
#include "shell/login/facebook_service.h"

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "engine/clock.h"
#include "engine/immortal.h"

namespace dl {
namespace {

struct State {
  bool init = false;
};

std::string_view NameOf(ResultStatus status) {
  if (status == ResultStatus::Success) return "Success";
  return status == ResultStatus::Cancel ? "Cancel" : "Fail";
}

// Cancellation is tested before the error text, so an answer that carries both counts as `Cancel`,
// and its text survives only in `rawResult`.
FBLiginResult Judge(const SocialLoginResult& raw) {
  if (raw.cancelled) return {.status = ResultStatus::Cancel, .rawResult = raw};
  if (!raw.error.empty())
    return {.status = ResultStatus::Fail, .error = raw.error, .rawResult = raw};
  return {.status = ResultStatus::Success, .accessToken = raw.token, .rawResult = raw};
}

// Walks down one name at a time: {"picture":{"data":{"url":"x"}}} gives x. Unreadable JSON, a
// missing step or an address that is not a string gives an empty result.
std::string PictureAddressIn(const std::string& profile) {
  JsonData value;
  try {
    value = JsonMapper::ToObject(profile);
  } catch (const JsonException&) {
    return "";
  }
  for (const char* const name : {"picture", "data", "url"}) {
    if (!value.IsObject() || !value.ContainsKey(name)) return "";
    value = JsonData(value[name]);
  }
  return value.IsString() ? value.GetString() : "";
}

}  // namespace

std::string FBLiginResult::ToString() const {
  return fmt::format("[status: {}, accessToken: {}, error: {}]", NameOf(status),
                     accessToken ? "***" : "", error);
}

Task<> FacebookService::InitFBAsync() {
  if (Immortal<State>().init) co_return;
  const CompletionSource<> ready;
  SocialSdk::Current().Initialise([ready] { ready.SetResult(); });
  co_await ready.GetTask();
  Immortal<State>().init = true;
  SocialSdk::Current().FetchDeferredLink([](const std::string&) {});
}

Task<FBLiginResult> FacebookService::LoginFBAsync() {
  SocialSdk& sdk = SocialSdk::Current();
  const std::optional<SocialToken> token = sdk.CurrentToken();
  // A token whose expiry equals the present millisecond already counts as expired.
  if (token && token->expiry <= Clock::UnixMillis()) sdk.LogOut();

  const CompletionSource<FBLiginResult> result;
  sdk.LogIn({"public_profile", "email"},
            [result](const SocialLoginResult& raw) { result.SetResult(Judge(raw)); });
  return result.GetTask();
}

void FacebookService::Logout() {
  // `Logout` may come before `InitFBAsync`, so it first makes sure that there is an SDK to ask.
  if (SocialSdk::IsInstalled() && SocialSdk::Current().CurrentToken())
    SocialSdk::Current().LogOut();
}

Task<std::string> FacebookService::RequestPictureAsync() {
  const CompletionSource<std::string> profile;
  SocialSdk::Current().QueryGraph("me", {{"fields", "id,name,picture"}},
                                  [profile](const std::string& json) { profile.SetResult(json); });
  co_return PictureAddressIn(co_await profile.GetTask());
}

}  // namespace dl
