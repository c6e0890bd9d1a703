/*
 * Checks the helpers that make timestamps, digests and joined lists for requests, above all where
 * they differ from what a caller might expect.
 */
#include "net/http/network_util_extras.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "net/http/network_sign.h"

namespace dl::test {
namespace {

using namespace NetworkUtil;

TEST(NetworkUtil, TimestampsAreUtcAndDatesAreLocal) {
  // POSIX counts offsets westwards, so "-5:30" means 5:30 ahead of UTC. 09:30 local time is
  // therefore 04:00 UTC, which is the timestamp below.
  setenv("TZ", "IST-5:30", 1);
  tzset();
  const DateTime now(2026, 3, 4, 9, 30);
  EXPECT_EQ(ConvertFromTimestamp(GenerateTimestamp()), now);
  EXPECT_EQ(GenerateTimestamp(now), 1'772'596'800);
}

TEST(NetworkUtil, DigestsFollowTheEncodingAndTheSecret) {
  // Empty text gives an empty result, not the MD5 digest of zero bytes.
  EXPECT_EQ(MD5(""), "");
  EXPECT_EQ(MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // In UTF-16LE "a" is 61 00 and "र" (U+0930) is 30 09. The length 4 is needed because a zero byte
  // would end a plain C string.
  EXPECT_EQ(MD5("aर", TextEncoding::Utf16LittleEndian), MD5({"a\0\x30\x09", 4}));
  // The line break at the end of the secret is dropped before "&key" is appended to the text.
  NetworkSign::secret = "key\n";
  EXPECT_EQ(NetworkSign::MD5CryptoServiceProvider("a=1"), MD5("a=1&key"));
}

TEST(NetworkUtil, JoinSkipsOnlyLeadingEmptyValues) {
  // The first absent value leaves no separator, while the one between "a" and "b" leaves an empty
  // place.
  EXPECT_EQ(Join(",", std::vector<std::optional<std::string>>{{}, "a", {}, "b"}), "a,,b");
  EXPECT_EQ(Join("-", std::vector{1, 2}), "1-2");
}

}  // namespace
}  // namespace dl::test
