/*
 * Turns the arguments of the game and of the scripted driver into option structs. Both readers
 * bind an app's options to a local struct, share `AddGameOptions`, and hand the app to
 * `ParseOrExit`, which returns only when parsing succeeded; otherwise the process ends there.
 * Defaults are whatever the structs hold, as options that are not given leave them alone.
 */
#include "app/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/strings.h"

namespace dl {
namespace {

constexpr int kMaxScreenSide = 8192;

void AddGameOptions(CLI::App& app, GameOptions& options, const std::string& defaultFolder) {
  app.set_version_flag("--version", "Dice Lane " DICELANE_VERSION);
  app.add_option(
         "--data-dir", options.dataDir,
         "Where accounts, preferences and the log are kept (default: " + defaultFolder + ")")
      ->type_name("DIR");
  app.add_option("--manifest", options.manifestFile,
                 "A JSON object that is laid over the built-in manifest")
      ->type_name("FILE");
  app.add_option("--launch-url", options.launchUrl, "The link that launched the game")
      ->type_name("URL");
}

// Both sides must be whole numbers from 1 to `kMaxScreenSide`: 750x1334 gives (750, 1334), while
// 750, 750x0 and 9000x1334 are refused.
Vec2 ReadSize(const std::string& text) {
  const auto sides = Split(text, "x");
  const auto side = [&sides](std::size_t index) {
    // Anything but two parts, or a part that is no number, becomes 0 and so fails the range check.
    const int pixels = sides.size() == 2 ? TryParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kMaxScreenSide) {
      // This is a `CLI::ParseError` too, so `ParseOrExit` catches it and reports it like the
      // library's own.
      throw CLI::ValidationError("--size", "write it like 750x1334");
    }
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

void ParseOrExit(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // `exit` prints the message and gives 0 for `--help` and `--version`, which end the process
    // with 0; other codes are folded into 2.
    std::exit(app.exit(error) == 0 ? 0 : 2);
  }
}

}  // namespace

GameOptions ReadGameOptions(int argc, char** argv) {
  GameOptions options;
  CLI::App app("Dice Lane: same dice, best lanes win.", "dicelane");
  // This text goes into the help alone; no folder is chosen here.
  AddGameOptions(app, options, "in the XDG data folder");
  ParseOrExit(app, argc, argv);
  return options;
}

DriveOptions ReadDriveOptions(int argc, char** argv) {
  DriveOptions options;
  CLI::App app("Plays Dice Lane off screen from a script; docs/testing.md has the steps.",
               "dicelane-drive");
  AddGameOptions(app, options.game, "a temporary folder");
  app.add_option("--seed", options.seed, "Decides all chance (default: 1)")->type_name("N");
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { options.size = ReadSize(text); },
         "The screen, in pixels (default: 750x1334)")
      ->type_name("WxH");
  app.add_option("--faults", options.faultPercent,
                 "The share of replies that the local server refuses, drops, stalls or garbles")
      ->type_name("PERCENT")
      ->check(CLI::Range(0, 100));
  app.add_option("--pictures", options.pictureDir,
                 "Where the step \"shot\" puts its files (default: the working folder)")
      ->type_name("DIR");
  app.add_flag("--strict", options.strict,
               "Fail on clipped text, and on exceptions other than error codes and silent ones");
  app.add_option("SCRIPT", options.script, "One step to a line; - reads standard input")
      ->required();
  ParseOrExit(app, argc, argv);
  return options;
}

}  // namespace dl
