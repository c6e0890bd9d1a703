/// One request of the pipeline, from its first post to its outcome. Routines are pooled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/http/net_msg.h"
#include "net/http/network_manager.h"
#include "net/http/request_form.h"
#include "platform/http.h"

namespace dl {

namespace NetworkConfiger {

/// The seconds for which a request waits for its reply before it is parked.
inline int mTimeLimit = 20;

}  // namespace NetworkConfiger

enum class RoutineState {
  Processing,  ///< Posted; the reply is awaited.
  Suspended,   ///< Parked, until it is posted again or given up.
  Idle,        ///< In the pool, waiting for its first post, or finished.
};

class NetworkRoutine {
 public:
  /// Any of these may call back into the pipeline.
  struct Callbacks {
    std::function<void(const NetworkResult&)> successCallback;  ///< A reply with no error code.
    std::function<void(const NetworkResult&)> failCallback;
    std::function<void()> suspendCallback;
    std::function<void()> cancelCallback;
  };

  explicit NetworkRoutine(NetworkManager& manager) : manager_(manager) {}

  /// Makes this the next request of the run.
  void Init(int commandId, NetworkCommandInfo commandInfo, std::string replacedUrl, RequestForm arg,
            Callbacks callbacks);

  RoutineState State() const { return state_; }
  /// Goes in the "netid" header of every post, so that the server can tell a repeat.
  int net_id() const { return netId_; }

  void PostRequest();
  /// Polls a routine that is processing. `seconds` have passed since the last poll.
  void Update(float seconds);

  void OnHttpError(const std::string& errorMsg);
  void OnHttpResponse();
  void OnTimeOut();
  void OnSuspend();

  void TerminalWithSuccess(const NetworkResult& result);
  void TerminalWithFail(const NetworkResult& result);
  void TerminalWithCancel();

  /// Goes idle and hands the callbacks over, so the routine is free before any of them runs.
  Callbacks Release();
  void DisposeWWW() { www_.reset(); }

 private:
  void SetState(RoutineState state);
  void AddExtraParams();

  NetworkManager& manager_;
  Callbacks callbacks_;
  int commandId_ = 0;
  NetworkCommandInfo commandInfo_;
  std::string replacedUrl_;
  RequestForm arg_;
  std::optional<HttpTransfer> www_;
  RoutineState state_ = RoutineState::Idle;
  float processingTime_ = 0;
  int netId_ = 1;
  double startTime_ = 0;
};

}  // namespace dl
