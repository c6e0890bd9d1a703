/// Chooses the platform server by a host name of the manifest ("host.<name>"), as an alternative to
/// choosing a whole environment. The game itself goes by environments.
#pragma once

#include <string>

namespace dl::ServerResolver {

std::string HostName();
/// Remembered for this build. Fails for a name that the manifest gives no URL.
void SetHostName(const std::string& name);
bool IsHostNameValidate(const std::string& name);

/// Chooses the host that this same build chose last, else "production".
void SetDefaultHost();

std::string HostUrl();
void SetHostUrl(const std::string& url);

/// Points the platform commands at the URL, and leaves `HostUrl` as it is.
void SetGameNetworkPlatform(const std::string& host);

}  // namespace dl::ServerResolver
