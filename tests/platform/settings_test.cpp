/*
 * Checks that a line splits at its first =, that outer spaces go, and that nothing in the value is
 * decoded.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include "engine/resources.h"

namespace dl {
namespace {

TEST(Settings, ValuesAreTakenAsWritten) {
  Resources::Provide("settings.txt", "# key = comment\r\n\n  key =  a+b%20#== \r\nempty =\n");
  EXPECT_EQ(Settings::Get("key"), "a+b%20#==");
  EXPECT_EQ(Settings::Get("empty"), "");
  EXPECT_EQ(Settings::Get("# key"), "");
}

}  // namespace
}  // namespace dl
