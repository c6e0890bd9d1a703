/*
 * Checks that a number is read only from text that is wholly one finite number within the type's
 * range; blanks around it and an exponent are accepted.
 */
#include "foundation/parse.h"

#include <gtest/gtest.h>

#include "engine/exception.h"

namespace dl {
namespace {

TEST(Parse, TakesOnlyAWholeNumberThatFits) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseLong("-2147483649"), -2147483649);
  EXPECT_EQ(ParseDouble("2.5e1"), 25);
  for (const char* text : {"", "+", "+-1", "1.5", "12x", "2147483648"}) {
    EXPECT_FALSE(TryParseInt(text)) << text;
  }
  for (const char* text : {"nan", "inf", "1e999", "1,5"}) {
    EXPECT_THROW(ParseDouble(text), Exception) << text;
  }
}

}  // namespace
}  // namespace dl
