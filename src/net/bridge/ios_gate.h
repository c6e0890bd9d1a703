/// The iOS gate. In a build without the native layer every call throws `MissingMethodException`.
#pragma once

#include <string>

#include "net/bridge/native_gate.h"

namespace dl {

class OCGateProxy : public NativeGate {
 public:
  /// Tells the native side about a method of the client.
  static void RegisterMethod(const std::string& clazz, const std::string& method);

  void Notify(const std::string& clazz, const std::string& method, const std::string& arg) override;
  void Call(const std::string& callId, const std::string& clazz, const std::string& method,
            const std::string& arg) override;
  std::string SyncCall(const std::string& clazz, const std::string& method,
                       const std::string& arg) override;
  void UpstreamCallReturn(const std::string& callId, const std::string& result) override;
};

}  // namespace dl
