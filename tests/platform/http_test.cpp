/*
 * Runs HTTP transfers against a test server that can answer, redirect, drop the line or stall half
 * way, and checks both what was sent and how each ending is reported. `Fetch` waits for a whole
 * exchange, while the tests of stalls and cancelling hold an `HttpTransfer` themselves and run
 * frames. Destroying a transfer cancels it. Downloads are also checked on disk, where nothing may
 * appear before the reply is complete.
 */
#include "platform/http.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/test_server.h"

namespace dl {
namespace {

using test::TestReply;
using test::TestRequest;
using testing::HasSubstr;
using testing::IsEmpty;

class HttpTest : public testing::Test {
 protected:
  static HttpResponse Fetch(HttpRequest request) {
    return test::Await(Http::Fetch(std::move(request)));
  }

  /// Runs frames until half of a stalled reply has come.
  static void ReachStall(const HttpTransfer& transfer) {
    while (transfer.Progress() < 0.5F && !transfer.IsDone()) test::RunFrames();
  }

  test::TestServer server;
};

TEST_F(HttpTest, EachKindOfRequestGoesOutAsGiven) {
  // The length is given because the text starts with a zero byte, which would otherwise end it.
  const std::string bytes("\0\xFF", 2);
  server.On("*", bytes);
  EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/a?x=1"))).body, bytes);
  Fetch(HttpRequest::PostForm(server.Url("/"), {{"z", "a b"}, {"a", "&"}}, {{"netid", "7"}}));
  Fetch(HttpRequest::PostForm(server.Url("/"), {}));
  Fetch(HttpRequest::Put(server.Url("/"), bytes));
  Fetch(HttpRequest::PostMultipart(server.Url("/"), {{"a", "1"}, {"file", bytes, "f.bin"}}));

  const std::vector<TestRequest> sent = server.Requests();
  ASSERT_EQ(sent.size(), 5U);
  EXPECT_EQ(sent[0].method + sent[0].target, "GET/a?x=1");
  // The fields keep the order in which they were given; a space becomes `+` and `&` becomes `%26`.
  EXPECT_EQ(sent[1].body, "z=a+b&a=%26");
  EXPECT_EQ(sent[1].Header("netid"), "7");
  EXPECT_EQ(sent[1].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(sent[2].method + sent[2].body, "POST");
  EXPECT_EQ(sent[3].method + sent[3].body, "PUT" + bytes);
  EXPECT_EQ(sent[3].Header("Content-Type"), std::nullopt);
  EXPECT_EQ(sent[4].form, (FormFields{{"a", "1"}, {"file", bytes}}));
}

TEST_F(HttpTest, TellsAnErrorStatusFromANetworkError) {
  const HttpResponse refused = Fetch(HttpRequest::Get(server.Url("/missing")));
  EXPECT_TRUE(refused.IsHttpError());
  EXPECT_FALSE(refused.IsNetworkError());
  EXPECT_THAT(refused.error, HasSubstr("404"));

  server.On("/dropped", TestReply::Drop());
  // One byte more than the limit set below.
  server.On("/large", std::string(101, 'x'));
  server.On("/loop", TestReply::Redirect("/loop"));
  for (const std::string& url : {server.Url("/dropped"), server.Url("/large"), server.Url("/loop"),
                                 test::TestServer::DeadUrl(), std::string()}) {
    const HttpResponse response = Fetch({.url = url, .maxBodySize = 100});
    EXPECT_TRUE(response.IsNetworkError()) << url;
    EXPECT_NE(response.error, "");
    // Whatever had arrived before the failure is not handed on.
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, FollowsRedirectsButNeverLeavesTheWeb) {
  const std::string file = "file://" + DataFolder::Path("secret");
  // The file exists, so the refusals below are due to the protocol and not to a missing file.
  Files::Write(DataFolder::Path("secret"), "secret");
  server.On("/here", "found");
  server.On("/moved", TestReply::Redirect(server.Url("/here")));
  server.On("/trap", TestReply::Redirect(file));

  EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/moved"))).body, "found");
  EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/trap"))).error, "Unsupported protocol");
  EXPECT_EQ(Fetch(HttpRequest::Get(file)).error, "Unsupported protocol");
}

TEST_F(HttpTest, OnlyLoopbackBypassesTheProxy) {
  test::TestServer proxy;
  // Either variable could exempt hosts from the proxy and change the outcome.
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  setenv("http_proxy", proxy.Url().c_str(), 1);
  Fetch(HttpRequest::Get(server.Url("/near")));
  // Names under `.invalid` never resolve, so this request can only arrive by way of the proxy,
  // which is given the full address as its target.
  Fetch(HttpRequest::Get("http://example.invalid/far"));
  EXPECT_EQ(server.Requests().size(), 1U);
  ASSERT_EQ(proxy.Requests().size(), 1U);
  EXPECT_EQ(proxy.Requests()[0].target, "http://example.invalid/far");
}

TEST_F(HttpTest, AStalledDownloadLetsFramesRunAndAppearsOnlyWhenWhole) {
  test::SetHttpPatience(0.05);
  const std::string path = DataFolder::Path("downloads/file");
  server.On("/file", TestReply::Stall("12345678"));
  const HttpTransfer transfer(HttpRequest::Download(server.Url("/file"), path));
  ReachStall(transfer);
  test::RunSeconds(30);
  // Thirty seconds of frames have neither ended the transfer nor moved it past 4 of its 8 bytes.
  EXPECT_EQ(transfer.Progress(), 0.5F);
  EXPECT_FALSE(Files::Exists(path));

  server.Release();
  while (!transfer.IsDone()) test::RunFrames();
  EXPECT_TRUE(transfer.Response().Ok());
  EXPECT_EQ(Files::Read(path), "12345678");
}

TEST_F(HttpTest, AFailedOrCancelledDownloadLeavesNoFile) {
  const std::string path = DataFolder::Path("downloads/file");
  const HttpRequest request = HttpRequest::Download(server.Url("/file"), path);
  // Each reply serves one request, in this order: an error status, a dropped line, a full disk and
  // a stall.
  server.Once("/file", TestReply::Status(500, "sorry"));
  server.Once("/file", TestReply::Drop());
  server.Once("/file", "too much for the disk");
  server.Once("/file", TestReply::Stall("12345678"));
  EXPECT_TRUE(Fetch(request).IsHttpError());
  EXPECT_TRUE(Fetch(request).IsNetworkError());
  {
    const test::FullDisk disk;
    EXPECT_THAT(Fetch(request).error, HasSubstr("cannot write"));
  }
  test::SetHttpPatience(0.05);
  // The transfer is a temporary, so it is destroyed at the end of this statement, with half of the
  // reply received.
  ReachStall(HttpTransfer(request));
  // `Files::List` shows pending files too, so an empty list means that no partial download was
  // left behind.
  EXPECT_THAT(Files::List(DataFolder::Path("downloads")), IsEmpty());
}

// The vector is reached through a pointer and has to outlive this task. Clearing it destroys the
// very transfer whose end has just resumed this coroutine, along with its neighbour.
Task<> CancelAllAfter(Task<> finished, std::vector<HttpTransfer>* transfers) {
  co_await finished;
  transfers->clear();
}

TEST_F(HttpTest, AWaiterMayCancelTransfersThatEndedInTheSameFrame) {
  std::vector<HttpTransfer> transfers;
  transfers.emplace_back(HttpRequest::Get(server.Url("/first")));
  transfers.emplace_back(HttpRequest::Get(server.Url("/second")));
  // Taken before the vector is cleared, so this task outlives its transfer.
  const Task<> second = transfers[1].Finished();
  test::Await(CancelAllAfter(transfers[0].Finished(), &transfers));
  // A waiter whose transfer is gone gets an exception instead of waiting for ever.
  EXPECT_THROW(test::Await(second), TaskDroppedException);
}

}  // namespace
}  // namespace dl
