/*
 * Checks which listeners a send reaches, judged by key, argument type and whether an answer is
 * wanted, and what happens when listeners change during a send.
 */
#include "foundation/event_manager.h"

#include <string>

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(EventManager, ASendReachesOnlyListenersOfItsKind) {
  EventManager bus;
  int sum = 0;
  const Subscription adder = bus.AddListener<int>("score", [&](int points) { sum += points; });
  bus.SendEvent("score", 5);
  // Of these sends the int alone matches; a double, no argument, another key or a request for an
  // answer adds nothing.
  bus.SendEvent("score", 5.0);
  bus.SendEvent("score");
  bus.SendEvent("other", 5);
  EXPECT_FALSE(bus.SendCallbackEvent("score", 5));
  EXPECT_EQ(sum, 5);

  EXPECT_THROW(bus.AddListener("score", [] {}), ArgumentException);
  // A key keeps its kind while it has listeners. Once the last is gone it accepts another.
  bus.RemoveListener("score", adder);
  EXPECT_NO_THROW(bus.AddListener("score", [] {}));
  EXPECT_THROW(bus.SendEvent("other", static_cast<int*>(nullptr)), ArgumentNullException);
}

TEST(EventManager, ASendCallsTheListenersThatTheKeyHadWhenItBegan) {
  EventManager bus;
  std::string heard;
  Subscription second{};
  // The first send still reaches b, removed midway, and not the c just added, giving "ab". The
  // second adds "ac".
  bus.AddListener("tick", [&] {
    heard += 'a';
    bus.RemoveListener("tick", second);
    bus.AddListener("tick", [&] { heard += 'c'; });
  });
  second = bus.AddListener("tick", [&] { heard += 'b'; });
  bus.SendEvent("tick");
  bus.SendEvent("tick");
  EXPECT_EQ(heard, "abac");
}

TEST(EventManager, TheLastListenerGivesTheAnswer) {
  EventManager bus;
  bus.AddCallbackListener<int>("ask", [](int) { return true; });
  // For -1 the first listener says true, but this later one decides.
  bus.AddCallbackListener<int>("ask", [](int number) { return number > 0; });
  EXPECT_TRUE(bus.SendCallbackEvent("ask", 1));
  EXPECT_FALSE(bus.SendCallbackEvent("ask", -1));
  EXPECT_FALSE(bus.SendCallbackEvent("nobody"));
}

}  // namespace
}  // namespace dl
