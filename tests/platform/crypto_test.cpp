/*
 * Holds digests, encryption and generated ids to fixed results and forms, so that data made
 * elsewhere stays readable.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include "platform/regex.h"

namespace dl {
namespace {

TEST(Crypto, DigestsMatchThePublishedValues) {
  EXPECT_EQ(Crypto::Hex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::Hex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::Hex(Crypto::Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, AesChainsAndPadsAsTheOpensslToolDoes) {
  const std::string key = "0123456789abcdef";
  const std::string iv = "fedcba9876543210";
  const std::string plain = "more than one block of text";
  // The 27 bytes fill one block and 11 bytes of a second; five bytes of padding make 32, or 64 hex
  // digits.
  const std::string cipher = Crypto::AesCbcEncrypt(plain, key, iv);
  EXPECT_EQ(Crypto::Hex(cipher),
            "8bd706d6e436d3069cce20241879c4fcc185d875851fc7a747968c7576ad9948");
  EXPECT_EQ(Crypto::AesCbcDecrypt(cipher, key, iv), plain);

  // 31 bytes are not a whole number of blocks.
  EXPECT_THROW(Crypto::AesCbcDecrypt(cipher.substr(1), key, iv), CryptographicException);
  EXPECT_THROW(Crypto::AesCbcEncrypt(plain, "short", iv), CryptographicException);
}

TEST(Crypto, GuidsAreWellFormedAndDiffer) {
  // The `4` marks a random id, and `[89ab]` is the standard's variant digit.
  const Regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  EXPECT_TRUE(form.IsMatch(Crypto::NewGuid()));
  EXPECT_NE(Crypto::NewGuid(), Crypto::NewGuid());
}

}  // namespace
}  // namespace dl
