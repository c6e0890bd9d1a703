/// A signature for requests. The servers ask for none.
#pragma once

#include <string>
#include <string_view>

namespace dl::NetworkSign {

/// Empty unless the program is given one.
inline std::string secret;

/// The hexadecimal MD5 digest of "<plaintext>&<secret>", less the white space at its ends.
std::string MD5CryptoServiceProvider(std::string_view plaintext);

}  // namespace dl::NetworkSign
