/*
 * Checks that versions compare as numbers, so 1.2.10 beats 1.2.9; a text without exactly three
 * parts is never newer, and a non-number throws.
 */
#include "shell/login/version_checker.h"

#include <gtest/gtest.h>

#include "foundation/value_exceptions.h"

namespace dl {
namespace {

TEST(VersionChecker, ComparesThreeNumbersFromTheLeft) {
  using VersionChecker::IsBigger;
  EXPECT_TRUE(IsBigger("1.2.10", "1.2.9"));
  EXPECT_TRUE(IsBigger("2.0.0", "1.9.9"));
  for (const char* notNewer : {"1.2.9", "1.1.99", "1.3", "2.0.0.0", ""}) {
    EXPECT_FALSE(IsBigger(notNewer, "1.2.9")) << notNewer;
  }
  EXPECT_THROW(IsBigger("1.x.0", "1.2.9"), FormatException);
}

}  // namespace
}  // namespace dl
