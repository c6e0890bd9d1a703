/*
 * Turns the lines of a test script into actions on the running game. `RunStep` takes the first
 * word of a line, looks it up in a table and hands the rest of the line to the function found
 * there, which reads its arguments from left to right out of the same `Arguments`. Steps that have
 * to wait go through the driver, which runs frames and reports whether the condition came true. A
 * step that cannot do its work throws `StepFailure`, and so does a line with words left over. The
 * steps "server" and "ads" look up their next word in tables of their own.
 */
#include "app/drive/steps.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>
#include <fnmatch.h>

#include "app/drive/monkey.h"
#include "app/drive/play_step.h"
#include "app/drive/sight.h"
#include "data/localization/localization.h"
#include "engine/backend/pictures.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "platform/preferences.h"
#include "ui/ui_engine.h"

namespace dl::drive {
namespace {

/// Equal, or alike where "*" in the pattern stands for any text.
bool Matches(const std::string& text, std::string pattern) {
  // The backslash has to go first. "a?" becomes "a\?", which matches a real question mark; were
  // the backslash last, it would double the one just added and leave "?" a wildcard again.
  for (const std::string special : {"\\", "?", "["}) {
    pattern = ReplaceAll(pattern, special, fmt::format("\\{}", special));
  }
  // The pattern must fit the whole text. With no flags set, "*" also runs across slashes, so "5*"
  // fits "5/10" but not "15".
  return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

// Each name brings a blank before it, and the trim takes off the first. No pages give an empty
// line.
std::string StackLine() {
  std::string line;
  for (const std::string& name : UIEngine::Stuff().PageNames()) line += " " + name;
  return std::string(Trim(line));
}

// Of several matches the first is read, which is the one on the topmost page. Finding none is a
// failure, so callers that can wait must look with `FindVisible` first.
std::string VisibleText(const std::string& name) {
  const auto found = FindVisible(name);
  if (found.empty()) throw StepFailure(name + " is not visible");
  return TextOf(*found.front());
}

void Tap(Driver& driver, Arguments& arguments) {
  // The wait runs before the check, so that `CheckTouchAreas` looks at the screen as it is when
  // the object can be touched.
  const Vec2 point = driver.WaitToTouch(arguments.Word()).point;
  driver.CheckTouchAreas();
  driver.Tap(point);
}

void Type(Driver& driver, Arguments& arguments) {
  // Tapping takes the object's name off the line, so that `Rest` below is just the text to type.
  Tap(driver, arguments);
  if (!Input::Focus()) throw StepFailure("it takes no typing");
  driver.TypeOver(arguments.Rest());
}

void Drag(Driver& driver, Arguments& arguments) {
  const Vec2 from = driver.WaitToTouch(arguments.Word()).point;
  // Braces evaluate from left to right, so the first number on the line is the first component. As
  // arguments of a plain function call the two could be read in either order.
  const Vec2 units{arguments.Number<float>(), arguments.Number<float>()};
  // The script gives the distance in canvas units. The canvas scale turns it into the units of the
  // touch point, so that one script fits screens of different sizes.
  driver.Drag(from, from + units * UIEngine::Stuff().CanvasTransform().Scale());
}

void Until(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  // Only the topmost page counts, and an empty stack just means waiting on.
  const bool arrived = driver.RunUntil([&name] {
    const Ref<Page> top = UIEngine::Stuff().Top();
    return top && top->Name() == name;
  });
  if (!arrived) throw StepFailure("the pages are: " + StackLine());
}

void Expect(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const std::string pattern = arguments.Rest();
  // The test for visibility guards `VisibleText`, which throws when nothing is found. An object
  // that has yet to appear is thus waited for and does not fail the step at once.
  const auto reads = [&] {
    return !FindVisible(name).empty() && Matches(VisibleText(name), pattern);
  };
  // The text is read afresh for the message. If the object is not visible by then, `VisibleText`
  // throws first and the failure says that instead.
  if (!driver.RunUntil(reads)) throw StepFailure(fmt::format("it reads \"{}\"", VisibleText(name)));
}

void Shot(Driver& driver, Arguments& arguments) {
  const std::filesystem::path folder = driver.PictureDir();
  // The rest of the line may name folders below the picture folder, which are made as needed. An
  // absolute path replaces the picture folder altogether.
  const std::filesystem::path file = std::filesystem::absolute(folder / arguments.Rest());
  std::filesystem::create_directories(file.parent_path());
  backend::SavePng(Screen::Capture(), file);
}

// One body serves "visible" and "hidden". With `kWanted` true the wait ends when the list is not
// empty (false != true), and with false when it is empty (true != false).
template <bool kWanted>
void AwaitVisibility(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (!driver.RunUntil([&name] { return FindVisible(name).empty() != kWanted; })) {
    throw StepFailure(kWanted ? "it is not visible" : "it is still visible");
  }
}

// Compares at once, without running a frame, and wants the full list of pages in order. A script
// that must wait for a page uses "until" before it.
void Stack(Driver&, Arguments& arguments) {
  if (arguments.Rest() != StackLine()) throw StepFailure("the pages are: " + StackLine());
}

void Logged(Driver& driver, Arguments& arguments) {
  const std::string text = arguments.Rest();
  if (!driver.RunUntil([&] { return driver.HasLogged(text); })) throw StepFailure("it is not");
}

// Moves the clock in one jump and runs a single frame for the game to notice. "wait" instead runs
// the frames that lie between.
void Skip(Driver& driver, Arguments& arguments) {
  Clock::Advance(arguments.Number<double>());
  driver.RunFrame();
}

void Pref(Driver&, Arguments& arguments) {
  const std::string key = arguments.Word();
  const std::string value = arguments.Rest();
  // The value decides the type it is stored under: "12" is set as an integer, "12a" as a string.
  if (const auto number = TryParseNumber<int>(value)) {
    Preferences::SetInt(key, *number);
  } else {
    Preferences::SetString(key, value);
  }
}

// The lambdas must stay without captures, since `Step` holds plain function pointers. Names have
// to differ, as the search stops at the first match.
constexpr Step kSteps[] = {
    {"tap", Tap},
    {"type", Type},
    {"drag", Drag},
    {"play", PlayBattle},
    {"back", [](Driver& driver, Arguments&) { driver.PressBackKey(); }},
    {"wait", [](Driver& driver, Arguments& rest) { driver.RunSeconds(rest.Number<double>()); }},
    {"until", Until},
    {"expect", Expect},
    {"text", [](Driver&, Arguments& rest) { fmt::print("{}\n", VisibleText(rest.Word())); }},
    {"pages", [](Driver&, Arguments&) { fmt::print("{}\n", StackLine()); }},
    {"tree", [](Driver&, Arguments&) { fmt::print("{}", DescribeVisibleTree()); }},
    {"heap", [](Driver& driver, Arguments&) { fmt::print("{}\n", driver.HeapBytes()); }},
    {"shot", Shot},
    {"monkey", [](Driver& driver, Arguments& rest) { RunMonkey(driver, rest.Number<int>()); }},

    {"visible", AwaitVisibility<true>},
    {"hidden", AwaitVisibility<false>},
    {"stack", Stack},
    {"logged", Logged},
    {"allow", [](Driver& driver, Arguments& rest) { driver.Allow(rest.Rest()); }},
    {"skip", Skip},
    {"seed", [](Driver&, Arguments& rest) { Random::Seed(rest.Number<std::uint64_t>()); }},
    {"pref", Pref},
    {"language", [](Driver&, Arguments& rest) { Localization::SwitchLanguage(rest.Word()); }},
    {"open", [](Driver&, Arguments& rest) { UIEngine::Stuff().Forward(rest.Word()); }},
    {"server", [](Driver& driver, Arguments& rest) { RunStep(ServerSteps(), driver, rest); }},
    {"ads", [](Driver& driver, Arguments& rest) { RunStep(AdSteps(), driver, rest); }},
};

}  // namespace

std::string Arguments::Word() {
  if (IsEmpty()) throw StepFailure("the line ends too soon");
  // `rest_` is trimmed at the start and after each word, so the word begins at its first character
  // and cutting off the word's length removes exactly that word. The test above keeps `front` from
  // an empty list.
  const std::string_view word = Words(rest_).front();
  rest_ = Trim(rest_.substr(word.size()));
  return std::string(word);
}

void RunStep(std::span<const Step> steps, Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto step = std::ranges::find(steps, name, &Step::name);
  if (step == steps.end()) throw StepFailure("there is no step \"" + name + "\"");
  step->run(driver, arguments);
  // This is found out only after the step has run, so its effects stand even though the line
  // fails.
  if (!arguments.IsEmpty()) throw StepFailure("\"" + arguments.Rest() + "\" is too much");
}

void RunSteps(Driver& driver, std::string_view steps) {
  // The split knows nothing of the steps, so no argument can hold a semicolon. A failure leaves
  // the loop, and the steps after it do not run.
  for (const std::string_view step : Split(steps, ";")) {
    Arguments arguments(step);
    RunStep(kSteps, driver, arguments);
  }
}

std::span<const Step> ScriptSteps() {
  return kSteps;
}

}  // namespace dl::drive
