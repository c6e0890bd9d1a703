/*
 * Checks the exact text the writer builds and the calls it must refuse. One writer is kept through
 * each test, so a refused call is also shown to leave the text as it was.
 */
#include "platform/json/json_writer.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/json/json_exception.h"

namespace dl {
namespace {

TEST(JsonWriter, EscapesEveryControlCharacterAndNothingBeyond) {
  JsonWriter writer;
  // The zero is added as a char because a string built from a literal stops at the first zero.
  writer.WriteString(std::string("\"\\\b\t\n\f\r\x1F/क") + '\0');
  EXPECT_EQ(writer.Text(), R"("\"\\\b\t\n\f\r\u001F/क\u0000")");
}

TEST(JsonWriter, WritesDoublesSoThatTheyReadBackAsDoubles) {
  JsonWriter writer;
  writer.WriteArrayStart();
  // A whole value keeps a ".0" so that it is not read back as an integer, and 1e15 is the first
  // here to take an exponent.
  for (const double value : {3.0, -0.5, 0.1 + 0.2, 1e14, 1e15, 0.00001}) writer.WriteDouble(value);
  EXPECT_THROW(writer.WriteDouble(NAN), JsonException);
  writer.WriteArrayEnd();
  EXPECT_EQ(writer.Text(), "[3.0,-0.5,0.3,100000000000000.0,1E+15,1E-05]");
}

TEST(JsonWriter, RefusesToBreakTheStructureUnlessToldNotToCheck) {
  JsonWriter writer;
  writer.WriteObjectStart();
  EXPECT_THROW(writer.WriteNull(), JsonException);
  EXPECT_THROW(writer.WriteArrayEnd(), JsonException);
  writer.WritePropertyName("a");
  EXPECT_THROW(writer.WritePropertyName("b"), JsonException);
  EXPECT_THROW(writer.WriteObjectEnd(), JsonException);
  writer.WriteNull();
  writer.WriteObjectEnd();
  EXPECT_THROW(writer.WriteNull(), JsonException);
  EXPECT_EQ(writer.Text(), R"({"a":null})");

  writer.Reset();
  writer.SetChecksStructure(false);
  writer.WritePropertyName("b");
  writer.WriteBoolean(true);
  EXPECT_EQ(writer.Text(), R"("b":true)");
}

}  // namespace
}  // namespace dl
