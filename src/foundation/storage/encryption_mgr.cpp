/*
 * Encrypts and decrypts texts with AES-CBC, keeps bytes in the resource folder, and converts texts
 * to and from UTF-16 bytes. Both cipher functions fetch the key and vector through
 * `RequireSecrets` on each call, so a changed setting applies to the next one, and an empty one
 * stops the call before the cipher runs.
 */
#include "foundation/storage/encryption_mgr.h"

#include <fmt/core.h>

#include "engine/resources.h"
#include "engine/utf8.h"
#include "foundation/argument_exceptions.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace dl::EncryptionMgr {
namespace {

constexpr std::size_t kLongestRead = 1024;

struct Secrets {
  std::string key;
  std::string iv;
};

Secrets RequireSecrets() {
  Secrets secrets{Settings::Get(kKeySetting), Settings::Get(kVectorSetting)};
  if (secrets.key.empty()) throw ArgumentNullException("Key");
  if (secrets.iv.empty()) throw ArgumentNullException("IV");
  return secrets;
}

}  // namespace

std::string EncryptStringToBytes(std::string_view plainText) {
  if (plainText.empty()) throw ArgumentNullException("plainText");
  const auto [key, iv] = RequireSecrets();
  return Crypto::AesCbcEncrypt(plainText, key, iv);
}

std::string DecryptStringFromBytes(std::string_view cipherText) {
  if (cipherText.empty()) throw ArgumentNullException("cipherText");
  const auto [key, iv] = RequireSecrets();
  // Decrypted bytes need not be valid UTF-8, for instance under a different key, so they are
  // repaired before being returned as text.
  return Utf8::Repaired(Crypto::AesCbcDecrypt(cipherText, key, iv));
}

void WriteBytesToFile(std::string_view fileName, std::string_view bytes) {
  Files::Write(fmt::format("{}/{}", Resources::Folder(), fileName), bytes);
}

std::string ReadBytesFromFile(std::string_view fileName) {
  const auto content = Resources::LoadText(fileName);
  if (!content) throw Exception(fmt::format("there is no resource {}", fileName));
  // `substr` shortens a count that runs past the end, so shorter content comes back whole.
  return content->substr(0, kLongestRead);
}

std::string GetBytes(std::string_view str) {
  std::string bytes;
  // "A" becomes the bytes 0x41 0x00; a character that needs a surrogate pair takes four bytes.
  for (const char16_t unit : Utf8::ToUtf16(str)) {
    bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  }
  return bytes;
}

std::string GetString(std::string_view bytes) {
  std::u16string units;
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
    // A plain `char` may be signed: 0xE9 would then widen to a negative number and fill the high
    // half of the unit with ones.
    const auto low = static_cast<unsigned char>(bytes[0]);
    const auto high = static_cast<unsigned char>(bytes[1]);
    units += static_cast<char16_t>(high << 8 | low);
  }
  return Utf8::FromUtf16(units);
}

}  // namespace dl::EncryptionMgr
