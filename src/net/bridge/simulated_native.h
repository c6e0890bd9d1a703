/// What the desktop's simulated native classes answer. The command line sets both.
#pragma once

#include <string>

namespace dl {

class BridgeRegistry;

namespace SimulatedNative {

/// The answer of "NativeGameManifestManager"."GetRawString": the manifest's native layer.
void SetManifestText(std::string text);

/// The answer of "IntentServiceNative"."GetUrl".
void SetLaunchUrl(std::string url);

void Register(BridgeRegistry& registry);

}  // namespace SimulatedNative
}  // namespace dl
