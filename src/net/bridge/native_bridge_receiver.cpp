#include "net/bridge/native_bridge_receiver.h"

#include <utility>

#include <fmt/core.h>

#include "engine/frame.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "net/bridge/native_bridge.h"

namespace dl {

void PostNativeMessage(NativeMessage message) {
  Frame::Post([message = std::move(message)] {
    if (message.receiver != NativeBridgeReceiver::kObjectName ||
        !NativeBridgeReceiver::Instance().Receive(message.name, message.value)) {
      Log::Warning(
          fmt::format("[NativeBrige] nothing receives {}.{}", message.receiver, message.name));
    }
  });
}

NativeBridgeReceiver& NativeBridgeReceiver::Instance() {
  SceneObject* object = Scene::Find(kObjectName);
  if (!object) object = &SceneObject::Create(kObjectName);
  object->KeepAcrossScenes();
  return object->GetOrAddComponent<NativeBridgeReceiver>();
}

bool NativeBridgeReceiver::Receive(const std::string& message, const std::string& text) {
  const std::pair<std::string_view, std::string&> steps[] = {
      {"OnNotifySetClass", clazz_},     {"OnNotifySetMethod", method_},
      {"OnNotifySetArg", arg_},         {"OnCallSetId", callId_},
      {"OnCallSetClass", callClazz_},   {"OnCallSetMethod", callMethod_},
      {"OnCallSetArg", callArg_},       {"OnCallReturnSetId", id_},
      {"OnCallReturnSetValue", value_},
  };
  for (const auto& [name, field] : steps) {
    if (name == message) {
      field = text;
      return true;
    }
  }

  if (message == "OnNotifySend") {
    NativeBridge::OnNotify(clazz_, method_, arg_);
  } else if (message == "OnCallInvoke") {
    NativeBridge::OnUpstreamCall(callId_, callClazz_, callMethod_, callArg_);
  } else if (message == "OnCallReturnComplete") {
    NativeBridge::OnCallReturn(id_, value_);
  } else {
    return false;
  }
  return true;
}

}  // namespace dl
