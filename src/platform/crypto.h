/// Digests, the AES cipher and unguessable ids. Bytes go in and come out as strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/exception.h"

namespace dl {

class CryptographicException : public Exception {
 public:
  using Exception::Exception;
};

namespace Crypto {

/// Two lower-case digits for each byte.
std::string Hex(std::string_view bytes);

/// The digests as bytes; `Hex` gives their usual text.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// AES-128 in CBC mode with PKCS#7 padding. The key and the vector are 16 bytes each.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// Fit for secrets: unlike the game's chance, these bytes follow no seed.
std::string RandomBytes(size_t count);

/// 16 bytes as the 36 characters of a GUID, in groups of 8, 4, 4, 4 and 12 digits.
std::string GuidText(std::string_view bytes);

/// The text of a random (version 4) GUID.
std::string NewGuid();

}  // namespace Crypto
}  // namespace dl
