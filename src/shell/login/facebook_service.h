/// The social network's SDK, with tasks in place of its callbacks.
#pragma once

#include <optional>
#include <string>

#include "engine/task.h"
#include "platform/social_sdk.h"

namespace dl {

enum class ResultStatus { Success, Fail, Cancel };

struct FBLiginResult {
  /// Safe to log: the token is masked.
  std::string ToString() const;

  ResultStatus status = ResultStatus::Fail;
  std::optional<SocialToken> accessToken;  ///< On success.
  std::string error;                       ///< On failure.
  SocialLoginResult rawResult;
};

namespace FacebookService {

/// Comes before any other call but `Logout`. After the first time it is complete at once.
Task<> InitFBAsync();

Task<FBLiginResult> LoginFBAsync();
void Logout();

/// The address of the player's picture; empty when the graph gives none, for whatever reason.
Task<std::string> RequestPictureAsync();

}  // namespace FacebookService
}  // namespace dl
