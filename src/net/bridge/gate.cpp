/*
 * Plays the native side inside the game's own process. Traffic from the client enters through
 * `InProcessGate` and reaches `Dispatch`, which finds the simulated method in the registry and
 * runs it at once. A simulated class answers a call through `CallReturn`. It starts traffic of its
 * own with `UpstreamNotify` or `UpstreamCall`, whose callbacks wait in `upstreamCalls` until
 * `OnUpstreamCallReturn` brings the answer.
 */
#include "net/bridge/gate.h"

#include <optional>
#include <set>

#include <fmt/core.h>

#include "engine/log.h"
#include "net/bridge/bridge_registry.h"
#include "net/bridge/native_bridge.h"
#include "platform/settings.h"

namespace dl::Gate {
namespace {

// The prefix marks the ids made here, by which the bridge sends an answer back to this gate even
// on a phone.
PendingCalls upstreamCalls(kCallIdPrefix);
std::set<std::string> maskedClasses;

class InProcessGate : public NativeGate {
 public:
  void Notify(const std::string& clazz, const std::string& method,
              const std::string& arg) override {
    OnNotify(clazz, method, arg);
  }

  void Call(const std::string& callId, const std::string& clazz, const std::string& method,
            const std::string& arg) override {
    OnCall(callId, clazz, method, arg);
  }

  std::string SyncCall(const std::string& clazz, const std::string& method,
                       const std::string& arg) override {
    return OnSyncCall(clazz, method, arg);
  }

  void UpstreamCallReturn(const std::string& callId, const std::string& result) override {
    OnUpstreamCallReturn(callId, result);
  }
};

/// Gives the method's result, or none when it could not be called. The sender's argument is last.
std::optional<std::string> Dispatch(std::string_view step, const std::string& clazz,
                                    const std::string& method,
                                    const std::vector<std::string>& arguments) {
  // The last argument is the sender's text, after the call id if there is one. `back` needs a list
  // that is not empty, which the callers below ensure with one or two arguments.
  Log::Info(fmt::format("[Gate] -> {} {}.{} {}", step, clazz, method,
                        maskedClasses.contains(clazz) ? Settings::kMask : arguments.back()));
  const BridgeLookup lookup =
      BridgeRegistry::Instance().Find(kSimulatedNamespace, clazz, method, arguments.size());
  switch (lookup.outcome) {
    using enum BridgeLookup::Outcome;
    case Found:
      // A void method gives "" here, which still counts as called, unlike the empty optional at
      // the end.
      return lookup.method->invoke(arguments);
    case NoClass:
      Log::Info(fmt::format("[Gate] clazz {} not found", lookup.fullClassName));
      break;
    case NoMethod:
      Log::Info(fmt::format("[Gate] method {} not found in {}", method, clazz));
      break;
    case WrongParameterCount:
      Log::Info(fmt::format("[Gate] {}.{} has {} arguments, invalid.", clazz, method,
                            lookup.method->parameterCount));
      break;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<NativeGate> MakeNativeGate() {
  return std::make_unique<InProcessGate>();
}

void MaskArgumentsOf(const std::string& clazzName) {
  // The name is compared with the class as senders write it, without "BridgeClasses." before it.
  // Lines logged earlier are not changed.
  maskedClasses.insert(clazzName);
}

void OnNotify(const std::string& clazzName, const std::string& methodName, const std::string& arg) {
  Dispatch("OnNotify", clazzName, methodName, {arg});
}

void OnCall(const std::string& callId, const std::string& clazzName, const std::string& methodName,
            const std::string& arg) {
  // A method that ran answers for itself, at once or later. For one that could not be called, an
  // empty answer is given here, so that the sender is not left waiting.
  if (!Dispatch("OnCall", clazzName, methodName, {callId, arg})) CallReturn(callId, "");
}

std::string OnSyncCall(const std::string& clazzName, const std::string& methodName,
                       const std::string& arg) {
  // The sender cannot tell a method that was not found from one that returned an empty text.
  return Dispatch("OnSyncCall", clazzName, methodName, {arg}).value_or("");
}

void OnUpstreamCallReturn(const std::string& callId, const std::string& result) {
  Log::Info(fmt::format("[Gate] -> upstream call [{}] returns {}", callId, result));
  upstreamCalls.Answer(callId, result);
}

void CallReturn(const std::string& callId, const std::string& result) {
  Log::Info(fmt::format("[Gate] -> call [{}] returns {}", callId, result));
  NativeBridge::OnCallReturn(callId, result);
}

void UpstreamNotify(const std::string& clazz, const std::string& method, const std::string& arg) {
  Log::Info(fmt::format("[Gate] -> upstream notify {}.{} {}", clazz, method, arg));
  NativeBridge::OnNotify(clazz, method, arg);
}

void UpstreamCall(const std::string& clazz, const std::string& method, const std::string& arg,
                  BridgeCallback callback) {
  // Stored before the call goes out, because the handler may answer before `OnUpstreamCall`
  // returns, and the answer must find its callback.
  const std::string id = upstreamCalls.Add(std::move(callback));
  Log::Info(fmt::format("[Gate] -> upstream call [{}] {}.{} {}", id, clazz, method, arg));
  NativeBridge::OnUpstreamCall(id, clazz, method, arg);
}

}  // namespace dl::Gate
