/*
 * Plays a Socket.IO conversation between the shared `WebSocketManager` and a scripted server,
 * which sends and reads the exact text of each frame. Handlers add what they are told to `heard`,
 * and the tests compare that list and the frames with what they expect. Events come in while
 * frames run, so a test waits for a certain note, or lets `SendAll` wait for its closing `end`
 * event, before it looks at the list.
 */
#include "net/socket/web_socket_manager.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "net/socket/kx_socket_test.h"
#include "net/socket/scripted_socket_server.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using test::AwaitThreads;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Longer than any test may take, so that a wait which is not cut short fails it.
constexpr float kForEver = 1000;

class SocketClient : public testing::Test {
 protected:
  // Pings are put off so that they do not mix with the frames a test expects; the ping test sets
  // its own times.
  SocketClient() { manager.pingInterval = manager.pingTimeout = kForEver; }
  // The handlers point into this fixture, so the manager is closed before `heard` and `server` are
  // destroyed.
  ~SocketClient() override { manager.Close(); }

  /// Notes each such event as its name and its data.
  void Listen(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      manager.On(name, [this](const SocketIOEvent& e) { heard.push_back(e.name + e.DataText()); });
    }
  }

  WebSocketManager::AckCallback NoteAs(const std::string& name) {
    return [this, name](const JsonData& json) { heard.push_back(name + json.ToJson()); };
  }

  void AwaitEvent(const std::string& note, int times = 1) {
    AwaitThreads([&] { return std::ranges::count(heard, note) >= times; });
  }

  void Connect() {
    manager.Connect(server.Url());
    // The handshake cannot finish before `Accept` below, so listening after `Connect` misses
    // nothing.
    Listen({"connect", "end"});
    server.Accept();
    AwaitEvent("connect");
    heard.clear();
  }

  /// Returns once the client has dealt with all the frames.
  void SendAll(const std::vector<std::string>& frames) {
    for (const std::string& frame : frames) server.Send(frame);
    // Events are delivered in order, so once this one is heard, the frames before it have been
    // dealt with.
    server.Send(R"(42["end"])");
    AwaitEvent("end");
    std::erase(heard, "end");
  }

  test::ScriptedSocketServer server;
  WebSocketManager& manager = WebSocketManager::Stuff();
  std::vector<std::string> heard;
};

TEST_F(SocketClient, EmitsAndLeavesWithTheseExactFrames) {
  // This goes nowhere: the first frame the server gets is the `ev` sent after connecting.
  manager.Emit("too early");
  Connect();
  const JsonData data = JsonData::Object({{"a", 1}});
  manager.Emit("ev");
  manager.Emit("ev", data);
  manager.Emit("ev", 7);
  // Text is put into the frame as it stands, without quotes. That is why the name in the battle
  // call below carries its own.
  manager.Emit("ev", "bare");
  manager.EimtBattle(R"("move")", data);
  // An emit with a callback carries a number right after the `42`, counted from 1: `421`, then
  // `422`.
  manager.Emit("ev", NoteAs("first"));
  manager.Emit("ev", data, NoteAs("second"));
  manager.Close();

  for (const char* frame : {R"(42["ev"])", R"(42["ev",{"a":1}])", R"(42["ev",7])",
                            R"(42["ev",bare])", R"(42["message","move",{"a":1}])", R"(421["ev"])",
                            R"(422["ev",{"a":1}])", "41", "1", "(closed)"}) {
    EXPECT_EQ(server.ReceiveMessage(), frame);
  }
  EXPECT_FALSE(manager.IsConnected());
  EXPECT_TRUE(test::Logged(R"([SocketIO SEND] 421["ev"])"));
}

TEST_F(SocketClient, DeliversEventsInOrderAndIgnoresMalformedFrames) {
  Connect();
  Listen({"open", "close", "ev"});
  SendAll({R"(0{"sid":"abc"})",
           R"(42["ev"])",
           "",
           "x",
           "9",
           "0",
           "0[]",
           "4",
           "40",
           "42",
           "49[]",
           "42[]",
           "42[1]",
           "42{}",
           "42/",
           R"(42["ev",{)",
           R"(4299999999999["ev"])",
           R"(44["ev"])",
           R"(42/room,5["ev",{"a":[1]}])",
           "2",
           "1"});
  // The `0` frame with a session id opens, and `1` closes, though the `end` event behind it still
  // arrives. The room and the number in `42/room,5` are passed over and its event is delivered.
  // The other frames leave no note, among them the one whose number does not fit in 32 bits.
  EXPECT_THAT(heard, ElementsAre("open", "ev", R"(ev{"a":[1]})", "close"));
  EXPECT_EQ(manager.Sid(), "abc");
  // The ping `2` is answered with `3`, and nothing was sent before it, so the malformed frames got
  // no reply.
  EXPECT_EQ(server.ReceiveMessage(), "3");
}

TEST_F(SocketClient, AnAcknowledgementReachesOnlyItsOwnEmitUnlessThatHasExpired) {
  Connect();
  manager.Emit("ev", NoteAs("expired"));
  Clock::Advance(10);
  manager.Emit("ev", NoteAs("second"));
  manager.Emit("ev", NoteAs("third"));
  // The first emit is now 1800 old and the other two 1790, which pins the time limit between them.
  Clock::Advance(1790);
  test::RunFrames(3);
  SendAll({"433[3]", "433[3]", "431[1]", "439[9]", "432", "432[2]"});
  // The second `433` finds its callback used up, `431` has expired and `439` was never given out.
  // `432` without data does not use up the callback, since `432[2]` still reaches it.
  EXPECT_THAT(heard, ElementsAre("third[3]", "second[2]"));
}

TEST_F(SocketClient, HandlersMayThrowAndChangeTheSubscriptions) {
  Connect();
  manager.debugMethod = [this](std::string text) { heard.push_back(std::move(text)); };
  // Declared ahead of the call because the handler needs its own subscription to remove itself.
  Subscription once{};
  once = manager.On("ev", [&](const SocketIOEvent&) {
    manager.Off("ev", once);
    Listen({"ev"});
    throw Exception("oops");
  });
  Listen({"ev"});
  SendAll({R"(42["ev",1])", R"(42["ev",2])"});
  // The first handler's exception is reported and the second still hears event 1. The listener
  // added during event 1 is not called for it, but event 2 reaches both, hence `ev2` twice.
  EXPECT_THAT(heard, ElementsAre("Exception: oops", "ev1", "ev2", "ev2"));
}

TEST_F(SocketClient, AHandlerMayCloseAndConnectAnew) {
  Connect();
  manager.On("ev", [this](const SocketIOEvent&) {
    manager.Close();
    manager.Connect(server.Url());
    Listen({"ev", "connect"});
  });
  Listen({"ev"});
  server.Send(R"(42["ev",1])");
  // Both events go out on the old connection before any frame runs.
  server.Send(R"(42["ev",2])");
  server.Accept();
  AwaitEvent("connect");
  // Neither the handler next in line nor the second event gets through after the close, although
  // `ev` is listened to on both connections. The single note also shows that the fixture's older
  // `connect` listener is gone.
  EXPECT_THAT(heard, ElementsAre("connect"));
}

TEST_F(SocketClient, PingsWhileAnsweredAndReconnectsWhenTheServerFallsSilent) {
  manager.pingInterval = 0.01F;
  manager.pingTimeout = 1;
  Connect();
  // `Receive` is used here because `ReceiveMessage` would skip the pings. The first ping is
  // answered and the second is not, so after `pingTimeout` the client closes without a third and
  // connects again.
  EXPECT_EQ(server.Receive(), "2");
  server.Send("3");
  EXPECT_EQ(server.Receive(), "2");
  EXPECT_EQ(server.Receive(), server.kClosed);
  server.Accept();
  EXPECT_EQ(server.Receive(), "2");
}

TEST_F(SocketClient, ReportsALostLineAndReconnects) {
  Connect();
  Listen({"error", "close", "disconnect"});
  server.HangUp();
  AwaitEvent("disconnect");
  server.Accept();
  // The listener set in `Connect` still works, so subscriptions outlast a lost line, unlike a call
  // to `Close`.
  AwaitEvent("connect");
  EXPECT_THAT(heard, testing::UnorderedElementsAre("error", "close", "disconnect", "connect"));
}

TEST_F(SocketClient, CloseCutsAConnectShortAtAnyStage) {
  manager.Connect(server.Url());
  Listen({"open", "error"});
  // The request is left unanswered, so `Close` comes while the client waits for the handshake.
  server.TakeRequest();
  manager.Close();
  EXPECT_EQ(server.Receive(), server.kClosed);
  test::RunFrames();
  EXPECT_FALSE(test::Logged("Error received")) << "the attempt ran into its time limit";

  for (int i = 0; i < 30; ++i) manager.Connect(server.Url());
  EXPECT_THROW(manager.Connect("http://127.0.0.1"), Exception);
  EXPECT_FALSE(manager.IsConnected());
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SocketClient, TheHarnessJoinsOnceAndKeepsItsTokenOutOfTheLog) {
  auto& harness = SceneObject::Create("Harness").AddComponent<KXSocketTest>();
  harness.ConnectTo("127.0.0.1", server.Port());
  Listen({"open", "end"});
  EXPECT_THAT(server.Accept(),
              StartsWith("GET /socket.io/?EIO=4&transport=websocket&token=wxyzQRSUV HTTP/1.1"));
  SendAll({R"(0{"sid":"abc"})", R"(42["join",{"this":2}])", R"(42["join",5])"});
  // One comes from the handshake, as the listener was in place before `Accept`, and one from the
  // `0` frame.
  EXPECT_THAT(heard, ElementsAre("open", "open"));

  harness.PlayerRollDiceRequest();
  harness.Object().Destroy();
  // Two opens still lead to a single `join`, and destroying the object sends the `41` that leaves.
  for (const char* frame :
       {R"(42["join",1])", R"(42["message",{"_mt":"roll_dice","id":"-1"}])", "41"}) {
    EXPECT_EQ(server.ReceiveMessage(), frame);
  }
  EXPECT_TRUE(test::Logged(R"([SocketIO] BattleJoin received: join {"this":2})"));
  EXPECT_TRUE(test::Logged("#THIS: 2#"));
  EXPECT_FALSE(test::Logged("wxyzQRSUV"));
}

}  // namespace
}  // namespace dl
