/// A social SDK that answers at once with what the test has set, and notes what it was asked.
#pragma once

#include <fmt/core.h>

#include "platform/social_sdk.h"

namespace dl::test {

struct ScriptedSocialSdk : SocialSdk {
  // Installs a new instance each time, so a test starts with no calls, token or answers. The cast
  // holds because the current SDK is the one just installed.
  static ScriptedSocialSdk& Installed() {
    Install(std::make_unique<ScriptedSocialSdk>());
    return static_cast<ScriptedSocialSdk&>(Current());
  }

  void Initialise(std::function<void()> done) override {
    calls.push_back("init");
    done();
  }
  void FetchDeferredLink(TextAnswer answer) override { answer(""); }
  // The answer runs before this call returns. The token is left alone, so a test that needs one
  // must set it.
  void LogIn(const std::vector<std::string>&, LoginAnswer answer) override {
    calls.push_back("login");
    answer(loginResult);
  }
  void LogOut() override { calls.push_back("logout"); }
  std::optional<SocialToken> CurrentToken() const override { return token; }
  void QueryGraph(const std::string&, const FormFields&, TextAnswer answer) override {
    answer(profile);
  }
  void RecordEvent(const std::string& name, float value, const FormFields& parameters) override {
    // An event is noted as its name, its value and its form-encoded parameters, parted by spaces.
    calls.push_back(fmt::format("{} {} {}", name, value, Url::EncodeForm(parameters)));
  }

  std::optional<SocialToken> token;
  SocialLoginResult loginResult;
  std::string profile;
  std::vector<std::string> calls;
};

}  // namespace dl::test
