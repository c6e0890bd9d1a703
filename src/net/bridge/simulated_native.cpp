#include "net/bridge/simulated_native.h"

#include "net/bridge/bridge_registry.h"

namespace dl::SimulatedNative {
namespace {

std::string manifestText;
std::string launchUrl;

}  // namespace

void SetManifestText(std::string text) {
  manifestText = std::move(text);
}

void SetLaunchUrl(std::string url) {
  launchUrl = std::move(url);
}

void Register(BridgeRegistry& registry) {
  registry.Add(
      kSimulatedNamespace, "NativeGameManifestManager", "GetRawString",
      +[] { return manifestText; });
  registry.Add(
      kSimulatedNamespace, "IntentServiceNative", "GetUrl", +[] { return launchUrl; });
}

}  // namespace dl::SimulatedNative
