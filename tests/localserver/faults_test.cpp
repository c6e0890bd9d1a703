/*
 * Makes the server drop, refuse, garble or stall requests and checks that a start is charged once
 * at most. The tests post through StartAs() with request numbers of their own, so that they can
 * send the same number again as a client would after losing a reply. The balance, read by Count()
 * under other numbers, shows what was applied. A last test checks that the error codes have texts.
 */
#include <future>
#include <thread>

#include "data/localization/byte_reader.h"
#include "engine/clock.h"
#include "engine/resources.h"
#include "localserver/refusal.h"
#include "server_fixture.h"

namespace dl::server {
namespace {

constexpr const char* kStart = "/s1/battle/start";

/// Each start that is applied costs 50 of the 1000 coins.
class Faults : public ServerFixture {
 protected:
  // Enter() and Count() number their requests upwards from 1, which stays clear of the numbers
  // from 100 on that the tests choose.
  Faults() { Enter(); }

  std::string StartAs(int netid) const { return Post(kStart, {{"type", "2"}}, netid).body; }

  std::future<std::string> StalledStart(int netid) {
    server->InjectFault(kStart, Fault::Stall());
    // The caller gets the future only once the server holds the request. By then the worker thread
    // has finished reading `server` and `cookie`, so a test may go on to call Restart(), which
    // replaces both.
    auto reply = std::async(std::launch::async, [=, this] { return StartAs(netid); });
    while (!server->IsStalling()) std::this_thread::yield();
    return reply;
  }
};

TEST_F(Faults, AResendGetsTheFirstAnswerButTheSameNumberInANewSessionDoesNot) {
  server->InjectFault("/battle/start", Fault::Drop());
  EXPECT_EQ(StartAs(100), "");
  // Only the reply was lost: the start itself was applied and charged.
  EXPECT_EQ(Count(kCoinsId), 950);
  const std::string answer = StartAs(100);
  EXPECT_EQ(JsonMapper::ToObject(answer)["cache"][0]["r"].GetInt(), 950);
  EXPECT_EQ(StartAs(100), answer);
  EXPECT_EQ(server->Received("/battle/start").size(), 3U);

  // A new login brings a new session, where number 100 is unused, so this start is charged again.
  Enter();
  StartAs(100);
  EXPECT_EQ(Count(kCoinsId), 900);
}

TEST_F(Faults, RefusedAndGarbledRequestsAreNotApplied) {
  // Faults queue up per path: two refusals for 100 and 101, then one garbled reply for 102.
  server->InjectFault(kStart, Fault::Refuse("closed"), 2);
  server->InjectFault(kStart, Fault::Garble());
  EXPECT_EQ(Count(kCoinsId), 1000);
  for (const int netid : {100, 101}) {
    EXPECT_EQ(JsonMapper::ToObject(StartAs(netid))["err"].GetString(), "closed");
  }
  EXPECT_THROW(JsonMapper::ToObject(StartAs(102)), JsonException);
  EXPECT_EQ(Count(kCoinsId), 1000);
  // The garbled reply was not kept as the answer to 102, so the same number is now applied for the
  // first time.
  StartAs(102);
  EXPECT_EQ(Count(kCoinsId), 950);

  server->InjectFault(".png", Fault::Refuse(""));
  server->InjectFault(".png", Fault::Drop());
  for (const int status : {503, 0, 200})
    EXPECT_EQ(Get("/files/social_portrait.png").status, status);
}

TEST_F(Faults, AStallIsAnsweredOnlyWhenReleased) {
  auto released = StalledStart(100);
  server->ReleaseStalled();
  EXPECT_NE(released.get(), "");

  auto timedOut = StalledStart(101);
  // 21 seconds on the clock are enough to make the server give up a stalled request, which ends
  // without a reply and without a charge.
  Clock::Advance(21);
  EXPECT_FALSE(server->IsStalling());
  EXPECT_EQ(timedOut.get(), "");

  auto resent = StalledStart(102);
  // A resend of the stalled number takes over: it gets the answer and the older request gets
  // nothing. With 100 and 102 charged and 101 not, 900 coins remain.
  EXPECT_NE(StartAs(102), "");
  EXPECT_EQ(resent.get(), "");
  EXPECT_EQ(Count(kCoinsId), 900);

  auto stopped = StalledStart(103);
  Restart();
  EXPECT_EQ(stopped.get(), "");
}

TEST_F(Faults, UnderRandomFaultsEveryStartIsChargedExactlyOnce) {
  server->SetFaultPercent(50);
  int started = 0;
  for (int netid = 100; netid < 120; ++netid) {
    std::string body;
    // Empty and garbled bodies are retried under the same number until JSON arrives. A retry may
    // follow a start that was already applied, which must not cost another 50 coins.
    while (!body.starts_with('{')) {
      auto reply = std::async(std::launch::async, [=, this] { return StartAs(netid); });
      while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        // Nobody releases a stalled request here, so moving the clock past its limit is what lets
        // the wait end.
        if (server->IsStalling()) Clock::Advance(21);
      }
      body = reply.get();
    }
    // A refusal is JSON too, but with an error code, so it ends the retries and adds nothing. With
    // 12 starts applied, 1000 - 600 = 400 coins must be left.
    started += JsonMapper::ToObject(body)["err"].GetString().empty();
  }
  // Has to come before Count(), whose own request could otherwise be hit by a fault.
  server->ClearFaults();
  EXPECT_LT(started, 20);
  EXPECT_EQ(Count(kCoinsId), 1000 - 50 * started);
}

TEST(ErrorCodes, HaveATextInEveryLanguage) {
  for (const std::string language : {"en", "KX_ID"}) {
    const auto texts =
        ByteReader(*Resources::LoadText("Localization/" + language)).ReadDictionary();
    for (const std::string_view code : error::kAll) {
      EXPECT_TRUE(texts.contains(std::string(code))) << language << ": " << code;
    }
  }
}

}  // namespace
}  // namespace dl::server
