#include "ui/url_text.h"

#include "engine/strings.h"
#include "platform/url.h"

namespace dl::Util {

std::string encodeUrl(std::string_view str) {
  // URL encoding leaves "*" alone, and it would come back as the start of an escape.
  return ReplaceAll(ReplaceAll(Url::Encode(str), "*", "%2A"), "%", "*");
}

std::string decodeUrl(std::string_view str) {
  return Url::Decode(ReplaceAll(str, "*", "%"));
}

}  // namespace dl::Util
