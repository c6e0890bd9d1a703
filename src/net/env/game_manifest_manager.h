/// The build manifest: a JSON object of strings in two layers. The native side's layer wins over
/// the built-in resource "game-manifest". Both are logged whole, so they never hold a secret.
#pragma once

#include <string>
#include <string_view>

namespace dl {

namespace ManifestKey {

inline constexpr char kVersion[] = "version";
inline constexpr char kBuild[] = "build";
inline constexpr char kEntraceList[] = "entrace.list";
inline constexpr char kEntraceDefault[] = "entrace.default";
inline constexpr char kVideoAd[] = "video-ad";
inline constexpr char kUseRemoteConf[] = "useRemoteConf";
inline constexpr char kUseRemoteStaticData[] = "useRemoteStaticData";
inline constexpr char kRemoteConfVersion[] = "remoteConfVersion";

// Each environment has its own; see `EntraceManager::GetConfigOfCurrentEntrace`.
inline constexpr char kPlatform[] = "platform";
inline constexpr char kRemoteRes[] = "remoteRes";
inline constexpr char kBranch[] = "branch";

}  // namespace ManifestKey

namespace GameManifestManager {

/// Each layer is read on first use and kept for the run.
std::string Get(std::string_view key, std::string_view defaultValue = {});

}  // namespace GameManifestManager
}  // namespace dl
