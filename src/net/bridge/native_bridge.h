/// The only channel between the client and the phone's native code. Every exchange is a class
/// name, a method name and one string. Downstream is towards native code, upstream towards the
/// client. Main thread only; the bridge sets itself up on first use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/task.h"
#include "net/bridge/native_gate.h"
#include "net/bridge/pending_calls.h"

namespace dl::NativeBridge {

/// Throws on a platform that has no gate.
GateType PlatformGate();

/// For a gate that is linked apart from the game, as Android's is.
void InstallGate(GateType type, std::unique_ptr<NativeGate> gate);

/// Goes to each gate of the list, or to the platform's when the list is empty.
void SendNotify(const std::string& clazz, const std::string& method, const std::string& args = {},
                const std::vector<GateType>& gateTypeList = {});

/// There is no time-out: without an answer the callback never runs and the task never ends.
void InvokeCall(const std::string& clazz, const std::string& method, const std::string& arg = {},
                BridgeCallback callback = {});
Task<std::string> InvokeCallAsync(std::string clazz, std::string method, std::string arg = {});

std::string SyncCall(const std::string& clazz, const std::string& method,
                     const std::string& arg = {});

/// Native code's answer to an `InvokeCall`.
void OnCallReturn(const std::string& id, const std::string& ret);

/// Calls into the upstream classes of the `BridgeRegistry`. A called method answers later by
/// `UpstreamCallReturn`; one that cannot be called is answered with "" at once.
void OnNotify(const std::string& clazzName, const std::string& methodName, const std::string& arg);
void OnUpstreamCall(const std::string& callId, const std::string& clazzName,
                    const std::string& methodName, const std::string& arg);
void UpstreamCallReturn(const std::string& callId, const std::string& result);

}  // namespace dl::NativeBridge
