/*
 * Runs an HTTP server on its own threads and answers from scripts that the test thread sets. A
 * request is recorded, matched to a handler under the mutex, and answered after the mutex is
 * released. Whole replies go out at once, while dropped and stalled ones are sent in halves
 * through a content provider. The public class only forwards to the listener, taking the same
 * mutex wherever it touches the scripts or the records.
 */
#include "support/test_server.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <strings.h>

#include "engine/exception.h"

namespace dl::test {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

TestRequest Record(const httplib::Request& request) {
  TestRequest record{.method = request.method,
                     .path = request.path,
                     .target = request.target,
                     .headers = {request.headers.begin(), request.headers.end()},
                     .body = request.body};
  // The type must match exactly; with a charset parameter added, the form would stay empty and
  // only the body would be kept.
  if (record.Header("Content-Type") == "application/x-www-form-urlencoded") {
    record.form = Url::DecodeForm(request.body);
  }
  for (const auto& [name, section] : request.files) record.form.emplace_back(name, section.content);
  return record;
}

}  // namespace

std::optional<std::string> TestRequest::Field(std::string_view name) const {
  // With a repeated name the first value wins; the others can be read from the form itself.
  for (const auto& [key, value] : form) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::optional<std::string> TestRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // strcasecmp needs a terminated string, which a view does not promise, hence the copy.
    if (strcasecmp(key.c_str(), std::string(name).c_str()) == 0) return value;
  }
  return std::nullopt;
}

TestReply TestReply::Status(int status, std::string body) {
  TestReply reply(std::move(body));
  reply.status = status;
  return reply;
}

TestReply TestReply::Redirect(std::string url) {
  TestReply reply = Status(302);
  reply.headers.emplace_back("Location", std::move(url));
  return reply;
}

TestReply TestReply::Drop() {
  TestReply reply("dropped");
  reply.delivery = Delivery::Dropped;
  return reply;
}

TestReply TestReply::Stall(std::string body) {
  TestReply reply(std::move(body));
  reply.delivery = Delivery::Stalled;
  return reply;
}

class TestServer::Listener {
 public:
  Listener() {
    const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
    // Not ".*", which stops at a line break in a decoded path.
    const char* anyPath = R"([\s\S]*)";
    server_.Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer);
    // An idle connection would keep its worker, and with it the destructor, for seconds.
    server_.set_keep_alive_max_count(1);
    server_.set_tcp_nodelay(true);
    // Binding comes before the thread starts, so the port is known to the caller and a failure is
    // thrown on the test's own thread.
    port = server_.bind_to_any_port(kLoopback);
    if (port <= 0) throw Exception("the test server found no free port");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    // A stop that came before the loop has begun would be lost.
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~Listener() {
    {
      // Set under the mutex, so a stalled reply cannot check the flag, miss the notification and
      // then sleep for good.
      const std::lock_guard lock(mutex);
      stopping_ = true;
    }
    released.notify_all();
    server_.stop();
  }

  int port = 0;
  // Guards the scripts, the records, the release count and the stop flag, which the test and the
  // server's threads share.
  std::mutex mutex;
  std::map<std::string, Handler> standing;
  std::map<std::string, std::deque<TestReply>> queued;
  std::vector<TestRequest> requests;
  int releases = 0;
  std::condition_variable released;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const TestRequest record = Record(request);
    std::unique_lock lock(mutex);
    requests.push_back(record);
    const Handler handler = TakeHandler(record.path);
    // Read in the same locked section that records the request, so a release that comes while the
    // handler runs still counts for this reply.
    const int releasesBefore = releases;
    lock.unlock();

    // The handler runs unlocked, so it may itself call the server's methods, which take this
    // mutex.
    const TestReply reply = handler(record);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.delivery == TestReply::Delivery::Whole) {
      return response.set_content(reply.body, "application/octet-stream");
    }
    // The full length is announced first, so a body that breaks off reaches the client as an error
    // and not as a short reply. The reply is captured by value because the provider runs after
    // this method has returned.
    response.set_content_provider(reply.body.size(), "application/octet-stream",
                                  [=, this](size_t, size_t, httplib::DataSink& sink) {
                                    return SendInHalves(reply, releasesBefore, sink);
                                  });
  }

  // The caller holds the mutex. A queued reply for the exact path comes first, then the path's
  // standing handler, then that of "*", then 404. The queue is looked up by the exact path, so a
  // reply queued under "*" is no catch-all.
  Handler TakeHandler(const std::string& path) {
    TestReply reply = TestReply::Status(404);
    if (auto& replies = queued[path]; !replies.empty()) {
      reply = std::move(replies.front());
      replies.pop_front();
    } else if (standing.contains(path)) {
      return standing[path];
    } else if (standing.contains("*")) {
      return standing["*"];
    }
    return [reply](const TestRequest&) { return reply; };
  }

  bool SendInHalves(const TestReply& reply, int releasesBefore, httplib::DataSink& sink) {
    // The seven bytes of "stalled" go out as three and then four.
    const size_t half = reply.body.size() / 2;
    sink.write(reply.body.data(), half);
    if (reply.delivery == TestReply::Delivery::Dropped) return false;
    std::unique_lock lock(mutex);
    // A count, unlike a flag, frees only earlier replies: one that arrived at 0 goes on when the
    // count becomes 1, while one arriving after that waits for 2.
    released.wait(lock, [&] { return stopping_ || releases > releasesBefore; });
    return !stopping_ && sink.write(reply.body.data() + half, reply.body.size() - half);
  }

  bool stopping_ = false;
  httplib::Server server_;
  // Declared after the server, so it is destroyed first and joins the listening loop while the
  // server still exists.
  std::jthread thread_;
};

TestServer::TestServer() : listener_(std::make_unique<Listener>()) {}

TestServer::~TestServer() = default;

std::string TestServer::DeadUrl() {
  // Below the range from which free ports are dealt, so no other test's server can turn up here.
  return fmt::format("http://{}:1", kLoopback);
}

std::string TestServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kLoopback, listener_->port, path);
}

void TestServer::On(const std::string& path, TestReply reply) {
  On(path, [reply = std::move(reply)](const TestRequest&) { return reply; });
}

void TestServer::On(const std::string& path, Handler handler) {
  const std::lock_guard lock(listener_->mutex);
  listener_->standing[path] = std::move(handler);
}

void TestServer::Once(const std::string& path, TestReply reply) {
  const std::lock_guard lock(listener_->mutex);
  // Several replies for one path are given in the order in which they were queued.
  listener_->queued[path].push_back(std::move(reply));
}

void TestServer::Release() {
  const std::lock_guard lock(listener_->mutex);
  ++listener_->releases;
  listener_->released.notify_all();
}

std::vector<TestRequest> TestServer::Requests() const {
  const std::lock_guard lock(listener_->mutex);
  // A copy made under the lock, since server threads may append while the test reads.
  return listener_->requests;
}

std::vector<TestRequest> TestServer::Requests(std::string_view path) const {
  std::vector<TestRequest> requests = Requests();
  std::erase_if(requests, [path](const TestRequest& request) { return request.path != path; });
  return requests;
}

}  // namespace dl::test
