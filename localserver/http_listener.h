/// Serves HTTP on a free loopback port for as long as it lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "localserver/request.h"

namespace httplib {
class Server;
}

namespace dl::server {

constexpr const char* kLoopback = "127.0.0.1";

class HttpListener {
 public:
  /// `answer` runs on the listener's threads, several at a time.
  explicit HttpListener(std::function<Response(const Request&)> answer);
  /// Waits for the answers that are under way.
  ~HttpListener();

  /// "http://127.0.0.1:<port>"
  const std::string& Origin() const { return origin_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string origin_;
  std::jthread thread_;
};

}  // namespace dl::server
