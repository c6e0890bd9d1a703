/*
 * Reads a script line by line and hands each step to the step table, except for "include", which
 * runs another script in its place. A failure at any depth stops the whole run.
 */
#include "app/drive/script.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "app/drive/steps.h"

namespace dl::drive {
namespace {

constexpr int kMaxIncludeDepth = 8;

void Run(Driver& driver, const std::filesystem::path& path, int depth) {
  // The first script has depth 0, so includes may nest eight deep before this throws.
  if (depth > kMaxIncludeDepth) throw StepFailure("scripts include each other without end");
  std::ifstream file;
  if (path != "-") file.open(path);
  std::istream& script = path == "-" ? std::cin : file;
  if (!script) throw StepFailure("there is no script " + path.string());

  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string_view step = Trim(line);
    if (step.empty() || step.starts_with('#')) continue;
    try {
      Arguments arguments(step);
      // The word is read from a copy, so that RunStep still gets the whole line.
      if (Arguments included = arguments; included.Word() == "include") {
        // An included path is relative to the folder of the script that names it.
        Run(driver, path.parent_path() / included.Rest(), depth + 1);
      } else {
        RunStep(ScriptSteps(), driver, arguments);
      }
    } catch (const std::exception& failure) {
      // Each level of include adds its own file and line in front, so the message traces the way
      // down to the step that failed.
      throw StepFailure(fmt::format("{}:{}: {}\n{}", path.string(), number, step, failure.what()));
    }
    std::fflush(stdout);
  }
}

}  // namespace

void RunScript(Driver& driver, const std::string& path) {
  Run(driver, path, 0);
}

}  // namespace dl::drive
