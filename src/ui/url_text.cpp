#include "ui/url_text.h"

#include "engine/strings.h"
#include "platform/url.h"

namespace dl::Util {

std::string encodeUrl(std::string_view str) {
  // "*" stands for "%" here, so a "*" of the text is escaped too, or it would not come back whole.
  return ReplaceAll(ReplaceAll(Url::Encode(str), "*", "%2A"), "%", "*");
}

std::string decodeUrl(std::string_view str) {
  return Url::Decode(ReplaceAll(str, "*", "%"));
}

}  // namespace dl::Util
