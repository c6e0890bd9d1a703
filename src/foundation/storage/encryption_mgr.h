/// Texts encrypted with AES under the build's key, and files to keep them in.
#pragma once

#include <string>
#include <string_view>

namespace dl::EncryptionMgr {

/// The names of the two settings, which hold 16 bytes each.
inline constexpr std::string_view kKeySetting = "encryption.key";
inline constexpr std::string_view kVectorSetting = "encryption.iv";

/// These throw `ArgumentNullException` for an empty argument, and then for an empty setting.
std::string EncryptStringToBytes(std::string_view plainText);
std::string DecryptStringFromBytes(std::string_view cipherText);

/// Writes among the files that ship with the game, not into the data folder.
void WriteBytesToFile(std::string_view fileName, std::string_view bytes);
/// The first 1024 bytes, at most, of a text resource. Throws when there is none.
std::string ReadBytesFromFile(std::string_view fileName);

/// Between a text and its UTF-16 units, low byte first. An odd last byte is dropped.
std::string GetBytes(std::string_view str);
std::string GetString(std::string_view bytes);

/// No request is encrypted.
inline bool NeedEncrypt(std::string_view /*url*/) {
  return false;
}

}  // namespace dl::EncryptionMgr
