/// The in-process gate, which stands in for native code on the desktop. It calls the simulated
/// classes of the `BridgeRegistry` and logs every step.
#pragma once

#include <memory>
#include <string>

#include "net/bridge/native_gate.h"
#include "net/bridge/pending_calls.h"

namespace dl::Gate {

/// Begins the id of every upstream call that this gate makes.
inline constexpr const char* kCallIdPrefix = "d";

/// This gate as the bridge sees it.
std::unique_ptr<NativeGate> MakeNativeGate();

/// Keeps what is sent to a class out of the log.
void MaskArgumentsOf(const std::string& clazzName);

void OnNotify(const std::string& clazzName, const std::string& methodName, const std::string& arg);
void OnCall(const std::string& callId, const std::string& clazzName, const std::string& methodName,
            const std::string& arg);
std::string OnSyncCall(const std::string& clazzName, const std::string& methodName,
                       const std::string& arg);
void OnUpstreamCallReturn(const std::string& callId, const std::string& result);

/// For simulated classes: the answer to an `OnCall`, and the ways up into the client.
void CallReturn(const std::string& callId, const std::string& result);
void UpstreamNotify(const std::string& clazz, const std::string& method, const std::string& arg);
void UpstreamCall(const std::string& clazz, const std::string& method, const std::string& arg,
                  BridgeCallback callback);

}  // namespace dl::Gate
