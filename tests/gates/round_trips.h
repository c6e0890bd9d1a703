/// The exchanges that both stand-ins for native code answer in the same way.
#pragma once

#include <gtest/gtest.h>

#include "net/bridge/native_bridge.h"
#include "support/frames.h"

namespace dl::test {

inline void ExpectCallsToWorkBothWays() {
  EXPECT_EQ(Await(NativeBridge::InvokeCallAsync("Shop", "Pay", "₹5 🎲")), "Shop.Pay(₹5 🎲)");
  EXPECT_EQ(NativeBridge::SyncCall("Any", "Unknown"), "");

  // A stand-in turns a notification into a call to the client, and notes the answer.
  NativeBridge::SendNotify("UpstreamClasse", "UpstreamCallHandler");
  EXPECT_EQ(NativeBridge::SyncCall("Any", "Journal"), "");
  RunFrames();
  EXPECT_EQ(NativeBridge::SyncCall("Any", "Journal"), "41=result");
}

}  // namespace dl::test
