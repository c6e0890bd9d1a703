/// What a test has logged. A warning, error or exception that the test does not claim fails it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dl::test {

/// Every line logged so far, of any kind.
const std::vector<std::string>& LogLines();

/// Whether any line so far contains the text.
bool Logged(std::string_view text);

/// Claims the warnings, errors and exceptions so far that contain the text, and counts them:
/// `EXPECT_EQ(TakeComplaints("HTTP TIME OUT"), 1)`.
int TakeComplaints(std::string_view text);

/// For main(): starts listening, and fails the running test for what is left unclaimed.
void WatchLog();
void FailOnUnclaimedComplaints();

}  // namespace dl::test
