/// A scripted HTTP server on a free loopback port, which records what it is asked.
///
///     TestServer server;
///     server.On("/login/", R"({"ret":1})");
///     server.Once("/login/", TestReply::Drop());
///     ... the code under test posts to server.Url("/login/") ...
///     EXPECT_EQ(server.Requests().at(0).Field("token"), "abc");
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_message.h"

namespace dl::test {

struct TestRequest {
  /// None when the request lacks it. A header's name is matched in any case.
  std::optional<std::string> Field(std::string_view name) const;
  std::optional<std::string> Header(std::string_view name) const;

  std::string method;
  std::string path;
  std::string target;  ///< The path and the query, as they were sent.
  HttpHeaders headers;
  std::string body;
  FormFields form;  ///< The fields of a form or the sections of a multipart body.
};

struct TestReply {
  enum class Delivery { Whole, Dropped, Stalled };

  TestReply(std::string text) : body(std::move(text)) {}
  TestReply(const char* text) : body(text) {}

  static TestReply Status(int status, std::string body = {});
  static TestReply Redirect(std::string url);

  /// The connection is cut in the middle of the reply: a network error.
  static TestReply Drop();

  /// Half of the body comes, and the rest only after `TestServer::Release`.
  static TestReply Stall(std::string body = "stalled");

  std::string body;
  int status = 200;
  HttpHeaders headers;
  Delivery delivery = Delivery::Whole;
};

class TestServer {
 public:
  /// Runs on one of the server's threads.
  using Handler = std::function<TestReply(const TestRequest&)>;

  TestServer();
  ~TestServer();

  /// An address on which nothing listens.
  static std::string DeadUrl();

  /// "http://127.0.0.1:<port>" and the path.
  std::string Url(std::string_view path = {}) const;

  /// The standing answer for a path, whatever the method; it replaces an earlier one. The path
  /// "*" stands for all paths without an answer, which otherwise get 404.
  void On(const std::string& path, TestReply reply);
  void On(const std::string& path, Handler handler);

  /// Queues an answer that is given once, ahead of the standing one.
  void Once(const std::string& path, TestReply reply);

  /// Lets the replies that are stalled now go on.
  void Release();

  /// In the order of arrival.
  std::vector<TestRequest> Requests() const;
  std::vector<TestRequest> Requests(std::string_view path) const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace dl::test
