/// The options of the game and of its test driver.
#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace dl {

struct GameOptions {
  std::string dataDir;  ///< Empty for the default.
  std::string manifestFile;
  std::string launchUrl;
};

struct DriveOptions {
  GameOptions game;
  std::uint64_t seed = 1;
  Vec2 size = Scene::kDesignSize;
  int faultPercent = 0;
  bool strict = false;
  std::string pictureDir;  ///< Empty for the working folder.
  std::string script;
};

// These end the program after --help or --version, and on a mistake.
GameOptions ReadGameOptions(int argc, char** argv);
DriveOptions ReadDriveOptions(int argc, char** argv);

}  // namespace dl
