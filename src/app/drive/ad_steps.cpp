#include "ads/ad_manager.h"
#include "ads/stand_in/ad_stand_ins.h"
#include "app/drive/steps.h"

namespace dl::drive {
namespace {

using AdStandIns::Source;
using AdStandIns::Trouble;

Trouble ReadTrouble(Arguments& arguments) {
  const std::string word = arguments.Word();
  if (word == "fine") return Trouble::None;
  if (word == "empty") return Trouble::NoAd;
  if (word == "fail-load") return Trouble::FailsToLoad;
  if (word == "fail-show") return Trouble::FailsToShow;
  throw StepFailure("there is no trouble \"" + word + "\"");
}

// The source is a template argument, so each instance has the plain signature that the step table
// takes.
template <Source kSource>
void Arrange(Driver&, Arguments& arguments) {
  AdStandIns::SetTrouble(kSource, ReadTrouble(arguments));
}

/// Frames on both sides let the loads under way end, and then the new ones.
void Reload(Driver& driver, Arguments&) {
  constexpr double kLoadSeconds = 0.2;
  driver.RunSeconds(kLoadSeconds);
  while (ADManager::PrintLoadedAdType() != "[]") ADManager::PopNextAd()->Dispose();
  ADManager::StartLoadTask();
  driver.RunSeconds(kLoadSeconds);
}

// Compares the whole rest of the line with the printed queue, so order and punctuation must match
// exactly. It passes on the first frame that agrees.
void Queue(Driver& driver, Arguments& arguments) {
  const std::string wanted = arguments.Rest();
  if (!driver.RunUntil([&wanted] { return ADManager::PrintLoadedAdType() == wanted; })) {
    throw StepFailure("it holds " + ADManager::PrintLoadedAdType());
  }
}

constexpr Step kSteps[] = {
    {"first", Arrange<Source::First>},
    {"second", Arrange<Source::Second>},
    {"third", Arrange<Source::Third>},
    {"banner", Arrange<Source::Banner>},
    {"reload", Reload},
    {"queue", Queue},
    {"play", [](Driver&, Arguments&) { ADManager::ShowNextAdAsync(); }},
};

}  // namespace

std::span<const Step> AdSteps() {
  return kSteps;
}

}  // namespace dl::drive
