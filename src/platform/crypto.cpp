/*
 * Wraps OpenSSL's digests, cipher and random generator in functions that take and return byte
 * strings. Both digests share `Digest`, both cipher directions share `AesCbc`, and `NewGuid` runs
 * `RandomBytes`, `GuidText` and `Hex` in turn. OpenSSL reports failure through return values,
 * which `Require` turns into exceptions. No state is kept between calls.
 */
#include "platform/crypto.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace dl::Crypto {
namespace {

constexpr size_t kAesBlockSize = 16;
constexpr size_t kGuidSize = 16;

// The numbers are those that `EVP_CipherInit_ex` expects for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool condition, const char* failure) {
  if (!condition) throw CryptographicException(failure);
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1,
          "the digest is not available");
  return digest;
}

std::string AesCbc(Direction direction, std::string_view input, std::string_view key,
                   std::string_view iv) {
  // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter string would be read
  // past its end.
  Require(key.size() == kAesBlockSize && iv.size() == kAesBlockSize,
          "the key and the initialisation vector must be 16 bytes each");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv),
                                       static_cast<int>(direction)) == 1,
          "the cipher is not available");

  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int bodySize = 0;
  int tailSize = 0;
  // The update writes whole blocks and the final step puts the last one behind them. When
  // decrypting, the final step also fails on malformed padding.
  Require(EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input),
                           static_cast<int>(input.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize) == 1,
          "the data is damaged or was encrypted with another key");
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

std::string Hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // The unsigned type keeps bytes above 127 from becoming negative indexes. 0xAF gives 10 and 15,
  // thus "af".
  for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::string Md5(std::string_view bytes) {
  return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
  return Digest(EVP_sha256(), bytes);
}

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return AesCbc(Direction::Encrypt, plain, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return AesCbc(Direction::Decrypt, cipher, key, iv);
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "the system gives no random bytes");
  return bytes;
}

std::string GuidText(std::string_view bytes) {
  Require(bytes.size() == kGuidSize, "a GUID is 16 bytes");
  std::string text = Hex(bytes);
  // Each position counts the dashes already inserted, so the order must stay ascending.
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

std::string NewGuid() {
  std::string bytes = RandomBytes(kGuidSize);
  // The masks keep the other bits random: here 0xAB becomes 0x4B, and below 0xFF becomes 0xBF.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // The version.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The variant.
  return GuidText(bytes);
}

}  // namespace dl::Crypto
