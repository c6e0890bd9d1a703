/*
 * Checks that a dot matches one character, not one byte, that ^ and $ hold for the whole text, and
 * that bad patterns throw.
 */
#include "platform/regex.h"

#include <gtest/gtest.h>

#include "engine/exception.h"

namespace dl {
namespace {

TEST(Regex, SearchesAndReplacesByCharacters) {
  EXPECT_TRUE(Regex("[0-9]").IsMatch("a1b"));
  EXPECT_FALSE(Regex("^[0-9]*$").IsMatch("12\nx"));
  EXPECT_TRUE(Regex("^.$").IsMatch("क"));
  EXPECT_EQ(Regex("(t=)[^&]*").Replace("t=1&u=2&t=3", R"(\1?)"), "t=?&u=2&t=?");
  EXPECT_THROW(Regex("("), Exception);
}

}  // namespace
}  // namespace dl
