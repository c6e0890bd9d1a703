/// An asynchronous bridge call that a routine can wait for.
///
///     const DownstreamCall call("NativeClass", "CallHandler");
///     co_yield call.Answered();
#pragma once

#include <string>
#include <utility>

#include "engine/routine.h"
#include "net/bridge/native_bridge.h"

namespace dl {

namespace NativeBridge {

/// A downstream call held as data.
struct Call {
  std::string clazz;
  std::string method;
  std::string arg;
};
using Notify = Call;

}  // namespace NativeBridge

class DownstreamCall {
 public:
  explicit DownstreamCall(const NativeBridge::Call& call)
      : DownstreamCall(call.clazz, call.method, call.arg) {}
  DownstreamCall(std::string clazz, std::string method, std::string arg = {})
      : answer_(
            NativeBridge::InvokeCallAsync(std::move(clazz), std::move(method), std::move(arg))) {}

  bool KeepWaiting() const { return !answer_.IsDone(); }
  Wait Answered() const { return Wait::For(answer_); }

  /// Empty until the answer has come.
  std::string Result() const { return KeepWaiting() ? "" : answer_.Result(); }

 private:
  Task<std::string> answer_;
};

}  // namespace dl
