/// The servers' base URLs, and the path of every command below them. Setting a base URL registers
/// its commands with the pipeline anew; requests already made keep the address they were given.
#pragma once

#include <string>

namespace dl {

enum class ServerType { Platform, Game };

/// The game's commands and the statistics command. The shell adds the pipeline's hooks.
namespace GameNetwork {

/// Without a trailing "/". The platform's may hold "{0}", which stands for the login branch.
void SetGameServerUrl(const std::string& url);
void SetPlatformServer(const std::string& url);

/// These fail while the base URL that they need is not set.
std::string ServerTypeToURL(ServerType serverType);
void RegisterCommand(int id, ServerType serverType, const std::string& urlPostFix, bool block);
void RegisterGameHttpCommand();
void RegisterPlatformHttpCommand();

}  // namespace GameNetwork

/// The platform server's account commands.
namespace LoginNetwork {

void SetServer(const std::string& url);

/// These fail while the base URL is not set.
std::string EnsureServerURL();
void RegisterCommand(int id, const std::string& urlPostFix, bool block);
void RegisterLoginHttpCommand();

}  // namespace LoginNetwork
}  // namespace dl
