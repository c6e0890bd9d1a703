/*
 * Runs the shared exchanges through the iOS gate, then checks method registration.
 */
#include "net/bridge/ios_gate.h"

#include <gtest/gtest.h>

#include "gates/round_trips.h"
#include "platform/runtime_info.h"

namespace dl {
namespace {

TEST(IosGate, CarriesCallsBetweenTheNativeLayerAndTheClient) {
  RuntimeInfo::SetPlatform(RuntimePlatform::iOS);
  test::ExpectCallsToWorkBothWays();

  // Comes last, because the shared exchanges expect the journal to start empty.
  OCGateProxy::RegisterMethod("Ear", "Hear");
  EXPECT_EQ(NativeBridge::SyncCall("Any", "Journal"), "registered Ear.Hear");
}

}  // namespace
}  // namespace dl
