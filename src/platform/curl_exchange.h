/// One request set up for libcurl, with the reply as it gathers. Private to the HTTP client.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "platform/files.h"
#include "platform/http_message.h"

namespace dl {

class CurlExchange {
 public:
  explicit CurlExchange(HttpRequest request);

  CURL* Handle() const { return handle_.get(); }

  /// From 0 to 1; 0 while the reply's size is unknown.
  float Progress() const;

  /// Call it once, with the code that libcurl ended the transfer with.
  HttpResponse Finish(CURLcode code);

 private:
  template <auto Free>
  struct Freeing {
    void operator()(auto* resource) const { Free(resource); }
  };

  static size_t OnData(char* data, size_t size, size_t count, void* exchange);

  void SetLimits();
  void SetHeaders();
  void SetBody();
  void Receive(std::string_view bytes);
  PendingFile& File();

  // libcurl points into these, so they are declared before the handle and outlive it.
  HttpRequest request_;
  std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers_;
  std::unique_ptr<curl_mime, Freeing<curl_mime_free>> sections_;
  std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> handle_;

  size_t received_ = 0;
  std::string body_;
  std::optional<PendingFile> file_;
  std::string failure_;  ///< Why we stopped the transfer ourselves.
};

}  // namespace dl
