#include "localserver/http_listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/exception.h"
#include "platform/url.h"

namespace dl::server {
namespace {

/// A stalled request holds a worker, and the lobby is entered with five requests at once.
constexpr std::size_t kWorkers = 8;
constexpr std::size_t kMaxRequestBytes = 64 << 10;

Request Read(const httplib::Request& request) {
  const FormFields form = Url::DecodeForm(request.body);
  return {.isCommand = request.method == "POST",
          .path = request.path,
          .netid = request.get_header_value("netid"),
          .form = {form.begin(), form.end()}};
}

void Write(const Response& response, httplib::Response& out) {
  if (response.status == Response::kCutOff) {
    out.set_content_provider(1, response.contentType, [](auto&&...) { return false; });
    return;
  }
  out.status = response.status;
  out.set_content(response.body, response.contentType);
}

}  // namespace

HttpListener::HttpListener(std::function<Response(const Request&)> answer)
    : server_(std::make_unique<httplib::Server>()) {
  const auto handler = [answer = std::move(answer)](const httplib::Request& request,
                                                    httplib::Response& response) {
    Write(answer(Read(request)), response);
  };
  server_->Get(".*", handler).Post(".*", handler);
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // One request to a connection: stopping would have to wait for an idle one.
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true);
  server_->set_payload_max_length(kMaxRequestBytes);

  const int port = server_->bind_to_any_port(kLoopback);
  if (port <= 0) throw Exception("The local server found no free port");
  origin_ = fmt::format("http://{}:{}", kLoopback, port);
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  // Until then the library would ignore `stop`.
  while (!server_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  server_->stop();
}

}  // namespace dl::server
