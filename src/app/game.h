/// The game as the desktop runs it: the client's first scene, with what a phone would supply and
/// the local server around it. The caller runs the frames.
#pragma once

#include <cstdint>
#include <memory>

#include "app/command_line.h"

namespace dl {

namespace server {
class LocalServer;
}

class Game {
 public:
  /// The data folder is chosen already. The seed is the local server's.
  Game(const GameOptions& options, std::uint64_t seed);
  ~Game();

  /// Null when the manifest has no use for it.
  server::LocalServer* Server() const { return server_.get(); }

 private:
  std::unique_ptr<server::LocalServer> server_;
};

}  // namespace dl
