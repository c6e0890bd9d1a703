/*
 * Plays the social network on a desktop. `LogIn` opens the consent sheet and answers from its
 * callback, so the token exists only after the player has agreed. Ids are derived from the device
 * and not stored, while the token lives in memory and is gone after a restart.
 */
#include "shell/login/social_stand_in.h"

#include <utility>

#include <fmt/core.h>

#include "data/json/json_data.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "foundation/time/time_span.h"
#include "net/remote/remote_res.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "shell/login/social_consent_page.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr std::int64_t kTokenLifetime = 60 * TimeSpan::kMillisPerDay;

/// The same on every run on this machine.
std::string DeriveId(std::string_view purpose) {
  // The purpose is part of the hashed text, so "token" and "user" give different ids on one
  // machine.
  return Crypto::Hex(Crypto::Md5(fmt::format("{}:{}", purpose, Device::UniqueIdentifier())));
}

}  // namespace

void SocialStandIn::LogIn(const std::vector<std::string>& /*readPermissions*/, LoginAnswer answer) {
  const SocialConsentPage::Answer onChoice = [this, answer = std::move(answer)](bool consented) {
    if (!consented) return answer({.cancelled = true});
    token_ = {"standin-" + DeriveId("token"), Clock::UnixMillis() + kTokenLifetime};
    answer({.token = *token_});
  };
  // A sheet left from an earlier request is taken away first. That request's answer is then never
  // called.
  UIEngine::Stuff().RemoveFromStack<SocialConsentPage>();
  UIEngine::Stuff().Forward<SocialConsentPage>(onChoice);
}

void SocialStandIn::QueryGraph(const std::string& path, const FormFields& /*query*/,
                               TextAnswer answer) {
  if (path != "me") return answer("");
  const std::string url = RemoteRes::Stuff().RemoteResDir() + "/social_portrait.png";
  // The nesting of picture, data and url is the one that `FacebookService` walks through to find
  // the address.
  const JsonData picture = JsonData::Object({{"data", JsonData::Object({{"url", url}})}});
  answer(JsonData::Object({{"id", DeriveId("user")}, {"name", "Stand-in"}, {"picture", picture}})
             .ToJson());
}

void SocialStandIn::RecordEvent(const std::string& name, float valueToSum,
                                const FormFields& parameters) {
  Log::Info(fmt::format("[SocialStandIn] app event {} {} {}", name, valueToSum,
                        Url::EncodeForm(parameters)));
}

}  // namespace dl
