#include "platform/social_sdk.h"

#include <utility>

#include "engine/exception.h"
#include "engine/immortal.h"

namespace dl {
namespace {

struct State {
  std::unique_ptr<SocialSdk> sdk;
};

}  // namespace

void SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) {
  Immortal<State>().sdk = std::move(sdk);
}

bool SocialSdk::IsInstalled() {
  return Immortal<State>().sdk != nullptr;
}

SocialSdk& SocialSdk::Current() {
  if (!IsInstalled()) throw NullReferenceException("no social network SDK is installed");
  return *Immortal<State>().sdk;
}

}  // namespace dl
