/// The way down from the bridge into one platform's native code.
#pragma once

#include <string>

#include "engine/exception.h"

namespace dl {

enum class GateType { None = 0, Android = 1, iOS = 2, InProcess = 3 };

/// The native side that a call needs is not part of this build.
class MissingMethodException : public Exception {
 public:
  using Exception::Exception;
};

class NativeGate {
 public:
  virtual ~NativeGate() = default;

  virtual void Notify(const std::string& clazz, const std::string& method,
                      const std::string& arg) = 0;
  virtual void Call(const std::string& callId, const std::string& clazz, const std::string& method,
                    const std::string& arg) = 0;
  virtual std::string SyncCall(const std::string& clazz, const std::string& method,
                               const std::string& arg) = 0;
  virtual void UpstreamCallReturn(const std::string& callId, const std::string& result) = 0;
};

}  // namespace dl
