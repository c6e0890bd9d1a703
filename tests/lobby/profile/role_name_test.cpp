/*
 * Checks which player names are refused and for what reason, and how a guest name is made from a
 * device identifier.
 */
#include "lobby/profile/role_name.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"

namespace dl {
namespace {

using RoleName::kNotAllowed;
using RoleName::kWrongLength;

TEST(RoleName, LengthComesBeforeCharactersAndCountsUtf16Units) {
  const std::pair<std::string_view, std::string_view> namesAndRefusals[] = {
      {"", kWrongLength},
      {"#", kWrongLength},
      {"आ", kWrongLength},
      {"ab", ""},
      {"🎲", ""},
      {"sixteen letters!", kNotAllowed},
      {"sixteen  letters", ""},
      {"seventeen letters", kWrongLength},
      {"आशा रानी शर्मा", ""},
      {"🎲🎲🎲🎲🎲🎲🎲🎲a", kWrongLength},
      {"   ", ""},
      {"a_b-c%+\"\\", ""},
      {"ab。c", kNotAllowed},
      {"theAdmin1", kNotAllowed},
  };
  for (const auto& [name, refusal] : namesAndRefusals) {
    EXPECT_EQ(RoleName::Refusal(name), refusal) << name;
  }
}

TEST(RoleName, FortyThreeCharactersAreRefused) {
  int refused = 0;
  // Tries all units from 1 to 65535; the next step wraps to 0 and ends the loop. The leading q
  // makes two units, so length is never the reason.
  for (char16_t unit = 1; unit != 0; ++unit) {
    refused += RoleName::Refusal(Utf8::FromUtf16(std::u16string{u'q', unit})) == kNotAllowed;
  }
  EXPECT_EQ(refused, 43);
}

TEST(RoleName, ProposalTakesWhatTheDeviceIdentifierHas) {
  // Takes up to six characters that end just before the last one.
  EXPECT_EQ(RoleName::Proposed("0123456789abcdef"), "GUEST9abcde");
  EXPECT_EQ(RoleName::Proposed("abc"), "GUESTab");
  EXPECT_EQ(RoleName::Proposed(""), "GUEST");
}

}  // namespace
}  // namespace dl
