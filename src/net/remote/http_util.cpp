/*
 * Fetches a body through Download, which throws on a failed reply, and decodes it as a picture or
 * as JSON. MakeGetUrl works apart from these and only builds text.
 */
#include "net/remote/http_util.h"

#include <utility>

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "engine/log.h"
#include "platform/http.h"

namespace dl::HttpUtil {
namespace {

Task<std::string> Download(std::string url) {
  HttpResponse response = co_await Http::Fetch(HttpRequest::Get(std::move(url)));
  if (!response.Ok()) throw Exception("http error");
  co_return std::move(response.body);
}

}  // namespace

Task<Sprite> RequestTextureAsync(std::string url) {
  co_return Sprite::Decode(co_await Download(std::move(url)));
}

Task<JsonData> RequestJson(std::string url) {
  const std::string heading = "[HttpUtil] RequestJson: " + url;
  Log::Info(heading);
  const std::string body = co_await Download(url);
  Log::Info(fmt::format("{}\n{}", heading, body));
  try {
    co_return JsonMapper::Instance().ToObject(body);
  } catch (const Exception&) {
    // The parser's own message is replaced by one that carries the whole body.
    throw Exception("error in parse json: " + body);
  }
}

std::string MakeGetUrl(std::string_view url, const FormFields& paramDic) {
  FormFields pairs = Url::QueryPairs(url);
  // Decoded first, because every value is encoded again below; otherwise "%20" would end up as
  // "%2520".
  for (auto& [key, value] : pairs) value = Url::Decode(value);
  for (const auto& [key, value] : paramDic) Url::SetField(pairs, key, value);

  std::string result(url.substr(0, url.find('?')));
  char separator = '?';
  for (const auto& [key, value] : pairs) {
    // The exchange yields "?" once and "&" from then on: "a?x=1" with y=2 becomes "a?x=1&y=2".
    result += fmt::format("{}{}={}", std::exchange(separator, '&'), key, Url::Encode(value));
  }
  return result;
}

}  // namespace dl::HttpUtil
