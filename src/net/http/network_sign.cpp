/*
 * Joins the plaintext and the secret with an ampersand before hashing, so the digested text is
 * never empty.
 */
#include "net/http/network_sign.h"

#include <fmt/core.h>

#include "engine/strings.h"
#include "net/http/network_util_extras.h"

namespace dl::NetworkSign {

std::string MD5CryptoServiceProvider(std::string_view plaintext) {
  return NetworkUtil::MD5(Trim(fmt::format("{}&{}", plaintext, secret)));
}

}  // namespace dl::NetworkSign
