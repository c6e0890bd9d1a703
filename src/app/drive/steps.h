/// The steps of the driver's scripts. docs/testing.md describes each.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/drive/driver.h"
#include "engine/strings.h"

namespace dl::drive {

/// What is left of a step's line.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(Trim(line)) {}

  bool IsEmpty() const { return rest_.empty(); }
  /// These throw `StepFailure` when the line has no such thing next.
  std::string Word();
  template <class T>
  T Number() {
    const std::string word = Word();
    const auto number = TryParseNumber<T>(word);
    if (!number) throw StepFailure("\"" + word + "\" is not a number");
    return *number;
  }
  /// All that is left, which may be nothing.
  std::string Rest() { return std::string(std::exchange(rest_, {})); }

 private:
  std::string_view rest_;
};

struct Step {
  std::string_view name;
  void (*run)(Driver& driver, Arguments& arguments);
};

/// Runs the step that the next word names, and fails if it leaves words unread.
void RunStep(std::span<const Step> steps, Driver& driver, Arguments& arguments);
/// Runs steps of a script that are written in code, separated by semicolons.
void RunSteps(Driver& driver, std::string_view steps);

/// What a player does and sees, and what a test arranges.
std::span<const Step> ScriptSteps();
/// What may follow the word "server".
std::span<const Step> ServerSteps();
/// What may follow the word "ads".
std::span<const Step> AdSteps();

}  // namespace dl::drive
