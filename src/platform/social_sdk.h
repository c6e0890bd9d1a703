/// What the game asks of the social network's SDK. A phone's host installs the real one, and the
/// desktop a stand-in. Every answer comes on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/url.h"

namespace dl {

struct SocialToken {
  std::string text;         ///< A credential.
  std::int64_t expiry = 0;  ///< In milliseconds since 1970-01-01 UTC.
};

/// A login succeeded when it was not cancelled and has no error.
struct SocialLoginResult {
  bool cancelled = false;
  std::string error;
  SocialToken token;
};

class SocialSdk {
 public:
  using LoginAnswer = std::function<void(const SocialLoginResult&)>;
  using TextAnswer = std::function<void(const std::string&)>;

  static void Install(std::unique_ptr<SocialSdk> sdk);
  static bool IsInstalled();
  /// Throws while none is installed.
  static SocialSdk& Current();

  virtual ~SocialSdk() = default;

  virtual void Initialise(std::function<void()> done) = 0;
  /// Answers with the link that led to the installation, or with the empty text.
  virtual void FetchDeferredLink(TextAnswer answer) = 0;

  /// Asks the player's consent to reading those parts of the profile.
  virtual void LogIn(const std::vector<std::string>& readPermissions, LoginAnswer answer) = 0;
  virtual void LogOut() = 0;
  /// None while nobody is logged in.
  virtual std::optional<SocialToken> CurrentToken() const = 0;

  /// A GET on the graph. Answers with a JSON object, or with the empty text after a failure.
  virtual void QueryGraph(const std::string& path, const FormFields& query, TextAnswer answer) = 0;

  virtual void RecordEvent(const std::string& name, float valueToSum,
                           const FormFields& parameters) = 0;
};

}  // namespace dl
