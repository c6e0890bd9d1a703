/*
 * Drives the HTTP request pipeline against a local test server, from the queued form to the typed
 * result. Frames run the update manager, whose ticks post one queued request at a time and collect
 * the replies. A reply that cannot be used parks its request until it is reposted or disposed of;
 * a readable one passes the predeal hook and then reaches the caller as a value or an exception.
 * Input stays blocked while requests other than statistics are pending, parked ones included. The
 * tests also check what may be logged and how the command tables follow their base URL.
 */
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/frame.h"
#include "foundation/update_manager.h"
#include "net/http/command_tables.h"
#include "net/http/login_records.h"
#include "net/http/network_manager.h"
#include "platform/runtime_info.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "support/test_server.h"

namespace dl::test {
namespace {

using testing::ElementsAre;

constexpr char kSuccess[] = R"({"err":"","time":5,"ret":7})";
constexpr char kCanceled[] = "SilentException: networkroutine canceled";

// Points the command tables at the test server and counts what the hooks report. Replies given
// with Once are used up first, then the "*" reply answers, which is a success with the payload 7
// unless a test changes it.
class Pipeline : public testing::Test {
 protected:
  Pipeline() {
    GameNetwork::SetGameServerUrl(server.Url("/s1"));
    // The "{0}" is replaced by the branch passed with the request, so "guest" leads to
    // "/guest/server/".
    GameNetwork::SetPlatformServer(server.Url("/{0}"));
    LoginNetwork::SetServer(server.Url("/{0}"));
    server.On("*", kSuccess);
    Frame::Began().Add(UpdateManager::Update);
    network.blockInputHandler.Add([this](bool block) { blocked = block; });
    network.anyRequestSuspendCallback.Add([this] { ++parked; });
    network.requestSuccessPredealHandler.Add([this](const NetworkResult&) { ++predealt; });
  }

  void UseCookie(const std::string& key, const std::string& value) {
    // The handler runs when a request is posted and assigns by key, so it replaces a value the
    // caller gave under the same name.
    network.addExtraParamHandler.Add([=](RequestForm& form) { form[key] = value; });
  }

  std::vector<std::string> NetIds() const {
    std::vector<std::string> ids;
    // Each request has to carry the header: a missing one would make this dereference an empty
    // optional.
    for (const TestRequest& request : server.Requests()) ids.push_back(*request.Header("netid"));
    return ids;
  }

  /// The task's failure as the log hook would see it.
  template <class T>
  static std::string Outcome(const Task<T>& task) {
    try {
      Await(task);
    } catch (...) {
      return DescribeFailure(std::current_exception());
    }
    return "(it did not fail)";
  }

  TestServer server;
  NetworkManager& network = NetworkManager::Stuff();
  bool blocked = false;
  int parked = 0;
  int predealt = 0;
};

TEST_F(Pipeline, PostsTheFormInOrderWithTheCookieAndWithoutAbsentValues) {
  UseCookie("sess", "a/b");
  Await(network.RequestAsync(GameHttp::RoleCreat,
                             {{"name", "Asha & र"}, {"icon", std::nullopt}, {"union", 3}}));
  Await(network.RequestAsync(GameHttp::CTData));

  const std::vector<TestRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/s1/role/create/");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  // The absent icon is left out of the body, though the log lists it with no value. The cookie
  // comes after the caller's fields, and its value is masked in the log.
  EXPECT_EQ(requests[0].body, "name=Asha+%26+%E0%A4%B0&union=3&sess=a%2Fb");
  EXPECT_EQ(requests[1].body, "sess=a%2Fb");
  EXPECT_THAT(NetIds(), ElementsAre("1", "2"));
  EXPECT_TRUE(Logged("[SEND] " + server.Url("/s1/role/create/") +
                     "      name : Asha & र    icon :     union : 3    sess : ***    "));
  EXPECT_TRUE(Logged("[BACK] " + server.Url("/s1/treasure/data") + " 0.1s :" + kSuccess));
}

TEST_F(Pipeline, PostsOneRequestATickEachToItsOwnBranch) {
  std::vector<double> postTimes;
  // The hook is called as a form is about to be posted, so the clock read here gives the post
  // time, not the time of the call.
  network.addExtraParamHandler.Add([&](RequestForm&) { postTimes.push_back(Clock::Seconds()); });
  network.RequestAsync(LoginHttp::Server, {}, "guest");
  Await(network.RequestAsync(LoginHttp::Server, {}, "fb"));

  EXPECT_NEAR(postTimes.at(1) - postTimes.at(0), 0.1, 1e-3);
  EXPECT_EQ(server.Requests("/guest/server/").at(0).Header("netid"), "1");
  EXPECT_EQ(server.Requests("/fb/server/").at(0).Header("netid"), "2");
}

TEST_F(Pipeline, BlocksInputUntilItHasDrainedButNotForStatistics) {
  network.RequestAsync(PlatformHttp::Logger, {}, "guest");
  EXPECT_FALSE(blocked);
  const auto request = network.RequestAsync(GameHttp::CTData);
  EXPECT_TRUE(blocked);
  Await(request);
  // The caller resumes before the pipeline has found itself empty, so the block is lifted a tick
  // later.
  RunSeconds(0.1);
  EXPECT_FALSE(blocked);

  network.RequestAsync(GameHttp::CTData);
  // Two requests were under way together before, which made two routines. The new request takes
  // one back and leaves one in the bank; a size of 2 would mean that a third had been made.
  EXPECT_EQ(network.GetBankRef().size(), 1) << "one of the two routines is used again";
}

TEST_F(Pipeline, FailsACommandWithoutAPathAtOnce) {
  const auto request = network.RequestAsync(GameHttp::MailContentGetter);
  // The task has failed before any tick ran, so nothing was queued and input was never blocked.
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(Outcome(request), "Exception: cmd id 139 not registerd.");
  EXPECT_FALSE(blocked);
}

TEST_F(Pipeline, ParksOnEveryKindOfTroubleAndRepostsUnderTheSameNumber) {
  // A lost connection, a bad status even with a good body, an empty body, a page, JSON that is not
  // an object, and JSON that breaks off: none of these may reach the caller as a result.
  const std::vector<TestReply> troubles = {TestReply::Drop(),
                                           TestReply::Status(502, kSuccess),
                                           "",
                                           "<html>Hotspot</html>",
                                           "[1]",
                                           "null",
                                           R"({"err":"","ret":)"};
  for (const TestReply& trouble : troubles) server.Once("/s1/battle/start", trouble);
  const auto request = network.RequestMustSuccessAsync<int>(GameHttp::BattleStart, {{"type", 2}});

  // Each round uses up one bad reply, and the repost fetches the next. After the seventh the
  // server's standing reply ends the request with 7.
  for (int count = 1; count <= std::ssize(troubles); ++count) {
    RunSeconds(1);
    ASSERT_EQ(parked, count);
    ASSERT_TRUE(blocked && !request.IsDone());
    network.RepostAllSuspendedRequest();
  }
  EXPECT_EQ(Await(request), 7);
  // Eight posts carry the same number, so the server can recognise a repeat of a request it may
  // have handled already.
  EXPECT_THAT(NetIds(), testing::Each("1"));
  EXPECT_EQ(server.Requests().back().body, "type=2");
  EXPECT_EQ(predealt, 1);
  // Seven troubles give two such lines: a reply that arrives with a good status but cannot be read
  // parks without one.
  EXPECT_EQ(TakeComplaints("HTTP ERROR: "), 2);
}

TEST_F(Pipeline, ParksAfterTwentySecondsAndIgnoresTheLateReply) {
  SetHttpPatience(0.2);
  server.Once("/s1/treasure/data", TestReply::Stall(kSuccess));
  const auto request = network.RequestAsync(GameHttp::CTData);
  // The limit is 20 seconds: nothing is parked at 19.9, and the request is by 20.3.
  RunSeconds(19.9);
  EXPECT_EQ(parked, 0);
  RunSeconds(0.4);
  EXPECT_EQ(TakeComplaints("HTTP TIME OUT"), 1);

  server.Release();
  SetHttpPatience(10);
  // The stalled reply is free to arrive now. While another request is served and 30 more seconds
  // pass, it must neither finish the parked request nor park it a second time.
  Await(network.RequestAsync(GameHttp::CTRecord));
  RunSeconds(30);
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(parked, 1);

  // A parked request keeps input blocked, so giving it up has to end its task and also let the
  // next tick unblock.
  network.DisposeAllSuspendedReqeust();
  EXPECT_EQ(Outcome(request), kCanceled);
  RunSeconds(0.1);
  EXPECT_FALSE(blocked);
}

TEST_F(Pipeline, CancellingEndsParkedRunningAndQueuedRequests) {
  server.Once("/s1/treasure/data", "");
  const auto waiting = network.RequestAsync(GameHttp::CTData);
  ASSERT_TRUE(RunUntil([&] { return parked == 1; }));
  const auto running = network.RequestAsync(GameHttp::CTSubmit);
  const auto queued = network.RequestAsync(GameHttp::CTCancel);
  // Long enough for one tick of 0.1 seconds but not two: the second request is posted and the
  // third still waits. The parked one makes the count of 2.
  RunSeconds(0.14);
  ASSERT_EQ(server.Requests().size(), 2);

  network.CancelAllRequests();
  for (const auto& request : {waiting, running, queued}) EXPECT_EQ(Outcome(request), kCanceled);
  // Nothing may be left to repost. The reply to the running request is dropped as well, so the
  // predeal count stays at 0.
  network.RepostAllSuspendedRequest();
  RunSeconds(1);
  EXPECT_EQ(server.Requests().size(), 2);
  EXPECT_EQ(predealt, 0);
  EXPECT_FALSE(blocked);
}

// Resumes inside the pump, at the moment the pump hands over the reply. From there it cancels all
// requests and queues a new one, so the pump's own lists change while it is working through them.
// The task is taken by value because the coroutine outlives the call.
Task<int> LogOutAndInAfter(Task<NetworkResult> request) {
  co_await request;
  NetworkManager::Stuff().CancelAllRequests();
  co_return co_await NetworkManager::Stuff().RequestMustSuccessAsync<int>(
      LoginHttp::Login, {{"username", "guest-1"}, {"code", 4821}}, "guest");
}

TEST_F(Pipeline, ACallerMayCancelEverythingAndStartAgainFromInsideThePump) {
  // Both requests are parked first so that one repost sends them out together.
  server.Once("/s1/treasure/data", "");
  server.Once("/s1/treasure/submit", "");
  const auto first = network.RequestAsync(GameHttp::CTData);
  const auto second = LogOutAndInAfter(network.RequestAsync(GameHttp::CTSubmit));
  ASSERT_TRUE(RunUntil([&] { return parked == 2; }));
  network.RepostAllSuspendedRequest();  // Both replies are there at the next tick.
  const auto queued = network.RequestAsync(GameHttp::CTCancel);

  EXPECT_EQ(Await(second), 7);
  EXPECT_EQ(server.Requests().back().body, "username=guest-1&code=4821");
  EXPECT_EQ(Outcome(first), kCanceled);
  EXPECT_EQ(Outcome(queued), kCanceled);
  // One for the submit and one for the login. The reply to the first request was dropped with its
  // cancellation, although it had come at the same tick.
  EXPECT_EQ(predealt, 2);
}

TEST_F(Pipeline, TheSuspendHookMayGiveUpAtOnce) {
  // The hook runs while the request is being parked, and the request must already be among the
  // suspended ones by then, or it would be left behind.
  network.anyRequestSuspendCallback.Add([this] { network.DisposeAllSuspendedReqeust(); });
  server.On("*", "");
  EXPECT_EQ(Outcome(network.RequestAsync(GameHttp::CTData)), kCanceled);
}

TEST_F(Pipeline, AFailureOfThePredealHookFailsTheCallerAndIsReportedOnce) {
  network.requestSuccessPredealHandler.Add(
      [](const NetworkResult&) { throw Exception("bad change"); });
  EXPECT_EQ(Outcome(network.RequestMustSuccessAsync(GameHttp::CTData)), "Exception: bad change");
  // The task is dropped, so its failure has no caller to go to and is logged. The failure above
  // was taken by Outcome, which is why there is one complaint for two failed calls.
  network.RequestMustSuccessAsync(GameHttp::CTData);
  RunSeconds(1);
  EXPECT_EQ(TakeComplaints("bad change"), 1);
  // The exception passes through the pump, which still has to finish its work and release the
  // input.
  EXPECT_FALSE(blocked);
}

TEST_F(Pipeline, TypedRequestsReadThePayloadAndTheHookGetsTheChanges) {
  // A null code counts as success, the port is a number written as text, "roles" is missing and
  // "unknown" has no field to go to. The typed result has to cope with each of these.
  server.On("*", R"({"err":null,"time":1772596800000,
      "cache":[{"t":"add","k":"exp","v":3,"r":9,"b":1,"id":"11001","_id":"i1"}],
      "ret":{"cookie":{"key":"k","val":"v"},"queue":{"port":"85"},"unknown":[1]}})");
  NetBaseMsg heard;
  network.requestSuccessPredealHandler.Add(
      [&](const NetworkResult& result) { heard = result.msgWithRetTypeIsJsonData; });

  const auto login =
      Await(network.RequestMustSuccessAsync<UserGameServerInfo>(GameHttp::PlayerLogin));
  EXPECT_EQ(login.cookie.val, "v");
  EXPECT_EQ(login.queue.port, 85);
  EXPECT_TRUE(login.roles.empty());
  EXPECT_EQ(heard.time, 1772596800000);
  // The changes survive being read and written again, with their order and with numbers and texts
  // kept apart.
  EXPECT_EQ(JsonMapper::ToJson(heard.cache),
            R"([{"t":"add","k":"exp","v":3,"r":9,"b":1,"id":"11001","_id":"i1"}])");
  // Without a type argument the payload comes back as plain JSON data, so fields that no type
  // knows can still be read.
  EXPECT_TRUE(Await(network.RequestMustSuccessAsync(GameHttp::CTData)).ContainsKey("unknown"));
}

TEST_F(Pipeline, TypedRequestsThrowForAnythingButAnEmptyErrorCode) {
  // The message is the code, a colon and the payload as text. A missing payload gives nothing, and
  // an object gives a fixed phrase instead of its content.
  const std::map<std::string, std::string> messages = {
      {R"({"err":"item_not_enough"})", "item_not_enough: "},
      {R"({"err":"bad","ret":11001})", "bad: 11001"},
      {R"({"err":"bad","ret":{"a":1}})", "bad: JsonData object"},
      {R"({"ret":"lost"})", ": lost"},
  };
  for (const auto& [body, message] : messages) {
    server.On("*", body);
    EXPECT_EQ(Outcome(network.RequestMustSuccessAsync<int>(GameHttp::CTData)),
              "NetworkException: " + message);
    // Allowing the empty code does not help a reply that has no code at all: a missing "err" is a
    // failure, while an empty one is a success.
    EXPECT_EQ(Outcome(network.RequestAllowLogicFailAsync(GameHttp::CTData, {}, {}, {""})),
              "NetworkException: " + message);
  }
  // The last body is sent twice, once for each kind of request.
  EXPECT_EQ(predealt, 2) << "only the reply without a code counts as a success for the hook";
}

TEST_F(Pipeline, AnAllowedErrorCodeComesBackInTheEnvelope) {
  const auto request = [&] {
    return Await(network.RequestAllowLogicFailAsync<int>(GameHttp::NewKxAD, {}, {}, {"limit"}));
  };
  // The envelope's real type depends on the outcome: NetMsg<int> on success, NetMsg<std::string>
  // for an allowed refusal. The cast is unchecked, so a caller has to look at the code before
  // choosing it.
  EXPECT_EQ(std::static_pointer_cast<NetMsg<int>>(request())->ret, 7);

  server.On("*", R"({"err":"limit","time":9,"ret":30})");
  const auto refusal = std::static_pointer_cast<NetMsg<std::string>>(request());
  EXPECT_EQ(refusal->err, "limit");
  EXPECT_EQ(refusal->time, 9);
  // The payload of a refusal is kept as text even when it is a number.
  EXPECT_EQ(refusal->ret, "30");
}

TEST_F(Pipeline, NoCredentialReachesTheLog) {
  for (const char* field : {"username", "code", "token", "access", "access1", "access2"}) {
    Await(network.RequestAsync(LoginHttp::Config, {{field, std::string(field) + "/SECRET"}}, "fb"));
  }
  for (const int login : {int{LoginHttp::Login}, int{GameHttp::PlayerLogin}}) {
    // A success, a refusal, a reply without a code and text that is not JSON each take another way
    // to the log, and the secret must be masked on all of them.
    for (const char* body : {R"({"err":"","ret":"SECRET"})", R"({"err":"bad","ret":"SECRET"})",
                             R"({"ret":"SECRET"})", R"({"ret":SECRET)"}) {
      server.On("*", body);
      network.RequestMustSuccessAsync(login, {}, "fb");
      RunSeconds(0.5);
    }
  }
  network.CancelAllRequests();

  UseCookie("chosen-by-server", "cookie SECRET");
  // The reply echoes the body, where the cookie stands URL-encoded as "cookie+SECRET", so that
  // spelling has to be masked too. The reply is no JSON, so the request parks.
  server.On("*", [](const TestRequest& request) { return "Cannot handle " + request.body; });
  network.RequestMustSuccessAsync(GameHttp::CTData, {{"chosen-by-server", "stale"}});
  RunSeconds(0.5);
  // "access/SECRET" was sent by an earlier request and comes back with an escaped slash. Values
  // have to be remembered beyond their own request and recognised in this spelling.
  server.On("*", R"({"err":"logout","ret":"cookie SECRET is not for access\/SECRET"})");
  network.RepostAllSuspendedRequest();
  RunSeconds(0.5);

  EXPECT_FALSE(Logged("SECRET")) << testing::PrintToString(LogLines());
  EXPECT_TRUE(Logged("NetworkException: logout: *** is not for ***"));
  EXPECT_EQ(TakeComplaints("Exception"), 7);
}

TEST_F(Pipeline, ALongReplyIsSplitOnTheDesktopAndCutOnAPhone) {
  const std::string head = R"({"err":"","ret":")";
  const auto request = [&](std::size_t length) {
    // The length counts characters, not bytes: the tail "रत\"}" is 4 characters but 8 bytes in
    // UTF-8.
    server.On("*", head + std::string(length - head.size() - 4, 'a') + "रत\"}");
    Await(network.RequestAsync(GameHttp::CTData));
    return LogLines().back();
  };
  const std::string address = server.Url("/s1/treasure/data") + " 0.1s :";
  using testing::AllOf, testing::EndsWith, testing::StartsWith;

  EXPECT_THAT(request(16000), StartsWith("[BACK] " + address));
  // The first 16000 characters fill the first line and the last three go to a second one. The cut
  // falls between two letters and not inside their bytes.
  EXPECT_EQ(request(16003), "+  " + address + "त\"}");
  RuntimeInfo::SetPlatform(RuntimePlatform::Android);
  EXPECT_THAT(request(1000), AllOf(StartsWith("[BACK] " + address), EndsWith("}")));
  // A phone drops what lies beyond 1000 characters, here the last three, and the changed prefix
  // "[BACK]:" marks the line as cut.
  EXPECT_THAT(request(1003), AllOf(StartsWith("[BACK]:  " + address), EndsWith("aर")));
}

TEST(CommandTables, NeedTheirBaseUrlAndFollowItWhenItChanges) {
  using testing::HasSubstr;
  EXPECT_THAT(FailureOf(GameNetwork::RegisterGameHttpCommand), HasSubstr("gameServerUrl not set"));
  EXPECT_THAT(FailureOf(LoginNetwork::RegisterLoginHttpCommand), HasSubstr("[LoginNetwork] "));

  GameNetwork::SetGameServerUrl("http://old/s1");
  GameNetwork::SetGameServerUrl("http://new/s2");
  // Setting the URL again has to register the whole range anew, with nothing left on the old host.
  // 139 and 143 have no path and so no entry.
  for (int id = GameHttp::PlayerLogin; id <= GameHttp::NewKxAD; ++id) {
    const auto command = NetworkManager::Stuff().GetCommandInfo(id);
    ASSERT_EQ(command.has_value(), id != 139 && id != 143) << id;
    if (command) {
      EXPECT_THAT(command->url, testing::StartsWith("http://new/s2/"));
    }
  }
}

}  // namespace
}  // namespace dl::test
