/// What goes out in an HTTP transfer and what comes back.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/url.h"

namespace dl {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct MultipartSection {
  std::string name;
  std::string data;
  std::string fileName;     ///< Empty for a plain field.
  std::string contentType;  ///< Empty for the default.
};

struct HttpRequest {
  enum class Method { Get, Post, Put };

  static constexpr size_t kDefaultMaxBodySize = 32 << 20;

  static HttpRequest Get(std::string url);
  static HttpRequest PostForm(std::string url, const FormFields& fields, HttpHeaders headers = {});
  static HttpRequest PostMultipart(std::string url, std::vector<MultipartSection> sections);
  static HttpRequest Put(std::string url, std::string bytes);

  /// A GET into a file, which appears only once the whole of a successful reply has come.
  static HttpRequest Download(std::string url, std::string filePath);

  std::string url;
  Method method = Method::Get;
  HttpHeaders headers;
  std::string body;
  std::vector<MultipartSection> sections;
  std::string filePath;
  size_t maxBodySize = kDefaultMaxBodySize;  ///< A longer reply is a network error.
};

struct HttpResponse {
  /// The request did not reach the server, or no whole answer came.
  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= 400; }
  bool Ok() const { return !IsNetworkError() && !IsHttpError(); }

  int status = 0;
  std::string body;
  std::string error;  ///< Empty when `Ok`. Safe to log: it quotes neither the URL nor a body.
};

}  // namespace dl
