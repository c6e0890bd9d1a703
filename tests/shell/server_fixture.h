/// A loaded player, and a scripted server for both the platform's and the game's commands.
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/frame.h"
#include "foundation/update_manager.h"
#include "net/http/command_tables.h"
#include "shell/player/player_fixture.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/test_server.h"

namespace dl::test {

class ScriptedServerFixture : public PlayerFixture {
 protected:
  ScriptedServerFixture() {
    Frame::Began().Add(UpdateManager::Update);
    LoginNetwork::SetServer(server.Url("/{0}"));
    GameNetwork::SetPlatformServer(server.Url("/{0}"));
    GameNetwork::SetGameServerUrl(server.Url());
    server.On("*", Success("1"));
  }

  static std::string Success(std::string_view payload) {
    return fmt::format(R"({{"err":"","ret":{}}})", payload);
  }
  static std::string Refusal(std::string_view code) {
    return fmt::format(R"({{"err":"{}"}})", code);
  }

  /// The message with which the task fails.
  template <class T>
  static std::string FailureOfTask(const Task<T>& task) {
    return FailureOf([&task] { Await(task); });
  }

  TestServer server;
};

}  // namespace dl::test
