/// The remote configuration: what the operators may change without a new build. Every login that
/// the manifest tells to downloads it afresh.
#pragma once

#include <string>

#include "data/json/json_data.h"
#include "engine/task.h"
#include "foundation/stuff_object.h"

namespace dl {

namespace RemoteConfKey {

inline constexpr char kVersion[] = "version";
inline constexpr char kForceUpdate[] = "forceUpdate";
inline constexpr char kStoreUrlPrefix[] = "url.";  ///< The platform's name follows.
inline constexpr char kStaticDataVersion[] = "staticDataVersion";
inline constexpr char kStaticDataSize[] = "staticDataSize";

}  // namespace RemoteConfKey

class RemoteConfManager : public StuffObject<RemoteConfManager> {
 public:
  /// From this many failures on, the player is asked before each further attempt.
  static constexpr int MAX_TRY_COUNT = 3;

  /// Fails until the configuration is loaded.
  const JsonData& Conf() const;

  Task<> LoadRemoteConfAsync();

  /// Tries for as long as the host cannot be reached. Any other failure is passed on.
  Task<JsonData> RequestRemoteConfAsync(std::string path);

 private:
  JsonData conf_;
};

}  // namespace dl
