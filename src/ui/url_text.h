/// The form in which the server stores names and picture addresses: URL encoding with "*" for "%".
#pragma once

#include <string>
#include <string_view>

namespace dl::Util {

std::string encodeUrl(std::string_view str);
std::string decodeUrl(std::string_view str);

}  // namespace dl::Util
