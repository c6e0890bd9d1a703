/*
 * Sends the client's calls out through a gate chosen by platform and brings native traffic to
 * registered client methods. `InvokeCall` stores the callback under a new id and hands that id to
 * the gate; the answer comes to `OnCallReturn` with the same id. The other way, `OnUpstreamCall`
 * runs a handler, which answers through `UpstreamCallReturn`. The gates and the waiting callbacks
 * share one state, made on first use.
 */
#include "net/bridge/native_bridge.h"

#include <map>

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "net/bridge/bridge_registry.h"
#include "net/bridge/gate.h"
#include "net/bridge/ios_gate.h"
#include "net/bridge/native_bridge_receiver.h"
#include "platform/runtime_info.h"

namespace dl::NativeBridge {
namespace {

struct State {
  State() {
    // The Android gate is not made here, because it needs a JNIEnv; it comes through
    // `InstallGate`.
    gates[GateType::InProcess] = Gate::MakeNativeGate();
    gates[GateType::iOS] = std::make_unique<OCGateProxy>();
    NativeBridgeReceiver::Instance();
  }

  std::map<GateType, std::unique_ptr<NativeGate>> gates;
  PendingCalls downstreamCalls;
};

State& Bridge() {
  return Immortal<State>();
}

NativeGate& GateOf(GateType type) {
  // The brackets add an empty entry for a type not yet in the map, so the test below covers a gate
  // that was not installed as well as `GateType::None`.
  const std::unique_ptr<NativeGate>& gate = Bridge().gates[type];
  if (!gate) throw MissingMethodException("this build has no such native gate");
  return *gate;
}

/// Whether the method could be called. `whenAbsent` ends the warning about a missing class.
bool Dispatch(const std::string& clazz, const std::string& method,
              const std::vector<std::string>& arguments, std::string_view whenAbsent) {
  const BridgeLookup lookup =
      BridgeRegistry::Instance().Find(kUpstreamNamespace, clazz, method, arguments.size());
  switch (lookup.outcome) {
    using enum BridgeLookup::Outcome;
    case Found:
      // The result is dropped: an upstream handler that has an answer sends it with
      // `UpstreamCallReturn`.
      lookup.method->invoke(arguments);
      return true;
    case NoClass:
      Log::Warning(
          fmt::format("[NativeBrige] UpstreamClass: {} {}", lookup.fullClassName, whenAbsent));
      break;
    case NoMethod:
      Log::Warning(fmt::format("[NativeBrige] BrigeNotify method: {} not fountd int class: {}",
                               method, clazz));
      break;
    case WrongParameterCount:
      Log::Warning(fmt::format("[NativeBrige] {}.{} has {} arguments, invalid", clazz, method,
                               lookup.method->parameterCount));
      break;
  }
  return false;
}

}  // namespace

GateType PlatformGate() {
  switch (RuntimeInfo::Platform()) {
    case RuntimePlatform::Desktop:
      return GateType::InProcess;
    case RuntimePlatform::Android:
      return GateType::Android;
    case RuntimePlatform::iOS:
      return GateType::iOS;
    case RuntimePlatform::Other:
      break;
  }
  throw Exception("unsupport platform: Other");
}

void InstallGate(GateType type, std::unique_ptr<NativeGate> gate) {
  // An earlier gate of the same type is destroyed, so it must not be in the middle of a call.
  Bridge().gates[type] = std::move(gate);
}

void SendNotify(const std::string& clazz, const std::string& method, const std::string& args,
                const std::vector<GateType>& gateTypeList) {
  // An empty list means the platform's own gate. A list that holds `None` alone sends nothing.
  if (gateTypeList.empty()) GateOf(PlatformGate()).Notify(clazz, method, args);
  for (const GateType type : gateTypeList) {
    if (type != GateType::None) GateOf(type).Notify(clazz, method, args);
  }
}

void InvokeCall(const std::string& clazz, const std::string& method, const std::string& arg,
                BridgeCallback callback) {
  // The callback is stored first, because the in-process gate can answer before `Call` returns.
  const std::string id = Bridge().downstreamCalls.Add(std::move(callback));
  GateOf(PlatformGate()).Call(id, clazz, method, arg);
}

Task<std::string> InvokeCallAsync(std::string clazz, std::string method, std::string arg) {
  const CompletionSource<std::string> answer;
  // The callback captures a copy of the source, so it does not depend on this coroutine's frame
  // still being there.
  InvokeCall(clazz, method, arg, [answer](const std::string& ret) { answer.SetResult(ret); });
  co_return co_await answer.GetTask();
}

std::string SyncCall(const std::string& clazz, const std::string& method, const std::string& arg) {
  return GateOf(PlatformGate()).SyncCall(clazz, method, arg);
}

void OnCallReturn(const std::string& id, const std::string& ret) {
  Bridge().downstreamCalls.Answer(id, ret);
}

void OnNotify(const std::string& clazzName, const std::string& methodName, const std::string& arg) {
  // With one argument passed, the handler may take that text or nothing.
  Dispatch(clazzName, methodName, {arg}, "not registered.");
}

void OnUpstreamCall(const std::string& callId, const std::string& clazzName,
                    const std::string& methodName, const std::string& arg) {
  // The handler takes the id and the text, or the id alone. When none can be called, an empty
  // answer goes back under the id, so that the native caller is not left without one.
  if (!Dispatch(clazzName, methodName, {callId, arg}, "not found.")) UpstreamCallReturn(callId, "");
}

void UpstreamCallReturn(const std::string& callId, const std::string& result) {
  // An id that begins with "d" belongs to the in-process gate and returns there on every platform.
  // Ids made by native code must therefore not begin with that letter, or their answers would go
  // to the wrong gate.
  const GateType type =
      callId.starts_with(Gate::kCallIdPrefix) ? GateType::InProcess : PlatformGate();
  GateOf(type).UpstreamCallReturn(callId, result);
}

}  // namespace dl::NativeBridge
