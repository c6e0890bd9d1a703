/// The desktop's stand-in for the social network's SDK. It has one account for each machine, which
/// only the local server accepts, and it writes app events to the log.
#pragma once

#include "platform/social_sdk.h"

namespace dl {

class SocialStandIn : public SocialSdk {
 public:
  void Initialise(std::function<void()> done) override { done(); }
  void FetchDeferredLink(TextAnswer answer) override { answer(""); }

  void LogIn(const std::vector<std::string>& readPermissions, LoginAnswer answer) override;
  void LogOut() override { token_.reset(); }
  std::optional<SocialToken> CurrentToken() const override { return token_; }

  /// Knows "me" only, and knows it without a login, as a phone does that remembers one.
  void QueryGraph(const std::string& path, const FormFields& query, TextAnswer answer) override;

  void RecordEvent(const std::string& name, float valueToSum,
                   const FormFields& parameters) override;

 private:
  std::optional<SocialToken> token_;
};

}  // namespace dl
