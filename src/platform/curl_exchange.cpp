/*
 * Turns a request into a configured libcurl handle and gathers the reply in memory, or in a
 * pending file when the request names a path. The constructor sets every option; the transfer then
 * runs on `Handle`, calling `OnData` for each piece, and its result code goes to `Finish`. An
 * exception while receiving is kept in `failure_`, stops the transfer and becomes the response's
 * error. libcurl holds a pointer to this object, so it must stay at one address during the
 * transfer.
 */
#include "platform/curl_exchange.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace dl {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kMaxSilenceSeconds = 30;

/// Loopback, and what the user's environment exempts, which libcurl would otherwise forget.
std::string HostsWithoutProxy() {
  const char* exempt = std::getenv("no_proxy");
  if (!exempt) exempt = std::getenv("NO_PROXY");
  if (exempt && std::string_view(exempt) == "*") return exempt;
  return fmt::format("localhost,127.0.0.0/8,::1,{}", exempt ? exempt : "");
}

HttpResponse NetworkError(std::string text) {
  return {.error = std::move(text)};
}

}  // namespace

CurlExchange::CurlExchange(HttpRequest request)
    : request_(std::move(request)), handle_(curl_easy_init()) {
  if (!handle_) throw Exception("cannot start an HTTP transfer");
  curl_easy_setopt(Handle(), CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(Handle(), CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
  SetLimits();
  SetHeaders();
  SetBody();
}

void CurlExchange::SetLimits() {
  curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects have their own list, so that a server cannot lead the transfer to another scheme.
  curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
  // libcurl copies string options, so the temporary may end with this line.
  curl_easy_setopt(Handle(), CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  curl_easy_setopt(Handle(), CURLOPT_CONNECTTIMEOUT, kMaxSilenceSeconds);
  // With the next line this ends a transfer that stays below 1 byte a second for 30 seconds. The
  // total time has no limit, so a long download may go on while data flows.
  curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_TIME, kMaxSilenceSeconds);
  // Otherwise cancelling would hold the frame until a slow name look-up has ended.
  curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
}

void CurlExchange::SetHeaders() {
  // A header without a value keeps libcurl from sending its own. This one costs a round trip.
  request_.headers.emplace_back("Expect", "");
  for (const auto& [name, value] : request_.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // Appending returns the head of the list, which is new for the first header and the same
    // afterwards. Releasing first keeps `reset` from freeing the list it is about to own.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers_.get());
}

void CurlExchange::SetBody() {
  if (request_.method == HttpRequest::Method::Get) return;
  if (request_.method == HttpRequest::Method::Put) {
    // This changes only the verb; the body is still set up as for a POST below.
    curl_easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, "PUT");
  }
  if (request_.sections.empty()) {
    // The explicit size lets the body hold zero bytes. libcurl does not copy these fields, so
    // `request_.body` must stay unchanged until the transfer ends.
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, request_.body.data());
    return;
  }
  sections_.reset(curl_mime_init(Handle()));
  for (const MultipartSection& section : request_.sections) {
    curl_mimepart* part = curl_mime_addpart(sections_.get());
    curl_mime_name(part, section.name.c_str());
    curl_mime_data(part, section.data.data(), section.data.size());
    if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
    if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
  }
  curl_easy_setopt(Handle(), CURLOPT_MIMEPOST, sections_.get());
}

// libcurl is C code, through which no exception may pass, so each one is caught and turned into
// the error code that aborts the transfer.
size_t CurlExchange::OnData(char* data, size_t size, size_t count, void* exchange) {
  auto& self = *static_cast<CurlExchange*>(exchange);
  try {
    self.Receive({data, size * count});
    return size * count;
  } catch (const std::exception& failure) {
    self.failure_ = failure.what();
    return CURL_WRITEFUNC_ERROR;
  }
}

void CurlExchange::Receive(std::string_view bytes) {
  // Counted after decompression, so that a small reply cannot unpack into a huge one.
  received_ += bytes.size();
  // Checked before storing, so the piece that crosses the limit is not kept.
  if (received_ > request_.maxBodySize) throw Exception("The reply is too large");
  if (request_.filePath.empty()) {
    body_ += bytes;
  } else {
    File().Append(bytes);
  }
}

PendingFile& CurlExchange::File() {
  // Opened on first use: by the first bytes, or by `Finish` when the reply is empty, so that an
  // empty reply still makes a file.
  return file_ ? *file_ : file_.emplace(request_.filePath);
}

float CurlExchange::Progress() const {
  curl_off_t done = 0;
  curl_off_t total = 0;
  curl_easy_getinfo(Handle(), CURLINFO_SIZE_DOWNLOAD_T, &done);
  curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  return total > 0 ? std::min(static_cast<float>(done) / static_cast<float>(total), 1.0f) : 0;
}

HttpResponse CurlExchange::Finish(CURLcode code) {
  // Our own reason comes first, as libcurl would only report a failed write.
  if (code != CURLE_OK) return NetworkError(failure_.empty() ? curl_easy_strerror(code) : failure_);

  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
  // A failing status skips the commit, so the target file keeps its old content.
  if (!response.Ok()) {
    response.error = fmt::format("HTTP status {}", status);
  } else if (!request_.filePath.empty()) {
    try {
      File().Commit();
    } catch (const IOException& failure) {
      return NetworkError(failure.what());
    }
  }
  return response;
}

}  // namespace dl
