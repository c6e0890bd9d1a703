/// The tutorial: it shows the rows of the table "guideStep" one after another.
///
/// All its progress is the player's `step`, the last one completed, which only the server raises.
/// What is on screen is worked out from that afresh whenever a page comes to the top, so nothing
/// that interrupts a step can lose it.
#pragma once

#include <string_view>

#include "engine/task.h"

namespace dl::GuideCtr {

/// Shows the next step if it belongs to that page; "" asks for one that follows on the same screen.
/// Such a step is also taken up again when the player comes back to the page on which it was due.
void CheckGuide(std::string_view pageName);
/// The same for the page beneath the guide page, which the shell never sees on top.
void CheckUnderGuidePage();

/// The step that the player is at, and the number whose report skips all the rest.
int NextStep();
int SkipStep();

/// Tells the server, and then counts the step in the statistics. A refusal fails the task.
Task<> Report(int step);

}  // namespace dl::GuideCtr
