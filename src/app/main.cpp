/// The game, in a window.

#include <cstdio>

#include <fmt/core.h>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/backend/mixer.h"
#include "engine/backend/window.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "platform/credentials.h"
#include "platform/data_folder.h"
#include "platform/log_file.h"

namespace dl {
namespace {

/// ./play knows this one.
constexpr int kExitNoDisplay = 3;

void Play(const GameOptions& options) {
  // The window is opened first, so that a missing display ends the program before a log is opened.
  // The data folder must be set before anything that uses it.
  backend::Window window("Dice Lane", Sprite::Load("UITexture/app_icon"));
  if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
  LogFile::Open();
  Credentials::UseKeyring(MakeDesktopKeyring());
  Mixer::Open();

  // Declared after the window, so it is destroyed before it, and the game quits while the window
  // still exists.
  const Game game(options, Random::Next());
  Screen::Run(window);
}

}  // namespace
}  // namespace dl

int main(int argc, char** argv) {
  // Handlers are tried in order, so the one for a missing display, with its own exit code, stands
  // before the general one.
  try {
    dl::Play(dl::ReadGameOptions(argc, argv));
    return 0;
  } catch (const dl::backend::NoDisplayException& failure) {
    fmt::print(stderr, "There is no display to open a window on: {}.\n", failure.what());
    return dl::kExitNoDisplay;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "Dice Lane cannot start: {}\n", failure.what());
    return 1;
  }
}
