#include "platform/http_message.h"

namespace dl {

HttpRequest HttpRequest::Get(std::string url) {
  return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields, HttpHeaders headers) {
  headers.emplace(headers.begin(), "Content-Type", "application/x-www-form-urlencoded");
  return {.url = std::move(url),
          .method = Method::Post,
          .headers = std::move(headers),
          .body = Url::EncodeForm(fields)};
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<MultipartSection> sections) {
  return {.url = std::move(url), .method = Method::Post, .sections = std::move(sections)};
}

HttpRequest HttpRequest::Put(std::string url, std::string bytes) {
  return {.url = std::move(url),
          .method = Method::Put,
          .headers = {{"Content-Type", ""}},
          .body = std::move(bytes)};
}

HttpRequest HttpRequest::Download(std::string url, std::string filePath) {
  return {.url = std::move(url), .filePath = std::move(filePath)};
}

}  // namespace dl
