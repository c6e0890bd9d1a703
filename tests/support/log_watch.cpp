/*
 * Collects log messages through one listener into two lists that live as long as the program. One
 * list keeps every line for lookups, and the other keeps complaints until a test claims them or
 * the end of the test reports them.
 */
#include "support/log_watch.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/immortal.h"
#include "engine/log.h"

namespace dl::test {
namespace {

struct Watch {
  std::vector<std::string> lines;
  std::vector<std::string> complaints;
};

auto Containing(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

const std::vector<std::string>& LogLines() {
  return Immortal<Watch>().lines;
}

// Lines are not cleared between tests, so an earlier test's line matches too.
bool Logged(std::string_view text) {
  return std::ranges::any_of(LogLines(), Containing(text));
}

int TakeComplaints(std::string_view text) {
  return static_cast<int>(std::erase_if(Immortal<Watch>().complaints, Containing(text)));
}

void WatchLog() {
  // Each call adds another listener, so a second call would record every line twice.
  Log::MessageReceived().Add([](const std::string& text, LogType type) {
    Immortal<Watch>().lines.push_back(text);
    if (type != LogType::Info) Immortal<Watch>().complaints.push_back(text);
  });
}

void FailOnUnclaimedComplaints() {
  for (const std::string& text : std::exchange(Immortal<Watch>().complaints, {})) {
    ADD_FAILURE() << "Unexpected in the log: " << text;
  }
}

}  // namespace dl::test
