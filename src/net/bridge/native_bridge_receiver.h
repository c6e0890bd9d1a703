/// Where native code's messages arrive. A message carries one string, so an exchange comes in
/// steps, and its last step sets it off. A step that is left out keeps its previous value.
#pragma once

#include <string>

#include "engine/component.h"

namespace dl {

struct NativeMessage {
  std::string receiver;  ///< The name of the scene object.
  std::string name;
  std::string value;
};

/// Delivers the message at the start of the next frame. Any thread may call this.
void PostNativeMessage(NativeMessage message);

class NativeBridgeReceiver : public Component {
 public:
  static constexpr const char* kObjectName = "NativeBridgeReceiver";

  /// Made on first use, on an object that survives scene loads.
  static NativeBridgeReceiver& Instance();

  /// False for a message that it does not know.
  bool Receive(const std::string& message, const std::string& text);

 private:
  // An answer to one of the client's calls.
  std::string id_;
  std::string value_;

  // A notification.
  std::string clazz_;
  std::string method_;
  std::string arg_;

  // A call into the client.
  std::string callId_;
  std::string callClazz_;
  std::string callMethod_;
  std::string callArg_;
};

}  // namespace dl
