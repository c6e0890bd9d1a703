/// Samples of both ends of the bridge, to copy from.
#pragma once

#include <string>

#include "engine/component.h"
#include "net/bridge/bridge_attributes.h"

namespace dl {

/// Makes one downstream call of each kind when it starts.
class NativeBridgeSample : public Component {
 protected:
  void Start() override;
};

namespace UpstreamClasses {

/// A class of the client that native code calls.
struct UpstreamClasse : UpstreamBridgeClassAttribute {
  static void UpstreamCallHandler(const std::string& id, const std::string& args);
};

}  // namespace UpstreamClasses

namespace BridgeClasses {

/// A native class as the in-process gate simulates it.
struct NativeClass : DownstreamBridgeClassAttribute {
  static void NotifyHandler(const std::string& args);
  static void CallHandler(const std::string& id, const std::string& args);
  static std::string SynCallHandler(const std::string& args);
};

}  // namespace BridgeClasses

void RegisterBridgeSamples(BridgeRegistry& registry);

}  // namespace dl
