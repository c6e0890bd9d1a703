/*
 * Exercises the message bridge between the game and native code, with native code simulated in the
 * same process. Downstream calls go from the game to registered classes and are answered by id
 * through Gate::CallReturn(); upstream calls and notifications take the other direction. Most
 * tests register the class "Ear", whose methods write their arguments to `heard`, and compare that
 * list and the log with what the exchange should leave behind.
 */
#include "net/bridge/native_bridge.h"

#include <gmock/gmock.h>

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "net/bridge/bridge_samples.h"
#include "net/bridge/downstream_call.h"
#include "net/bridge/gate.h"
#include "net/bridge/intent_service.h"
#include "net/bridge/native_bridge_receiver.h"
#include "net/bridge/simulated_native.h"
#include "platform/runtime_info.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Text = const std::string&;

// Shared by the handlers and the callbacks. The expectations list its whole content, so a test has
// to start with it empty.
std::vector<std::string> heard;

void Hear(Text text) {
  heard.push_back(text);
}

/// The class "Ear", whose methods are named after their parameter counts.
void RegisterEar(std::string_view nameSpace) {
  // The plus sign turns each lambda into a plain function pointer, whose type tells Add() the
  // parameters. Notifications pass the text alone; calls pass the id first and then the text, if
  // the method takes it.
  BridgeRegistry& registry = BridgeRegistry::Instance();
  registry.Add(
      nameSpace, "Ear", "0", +[] { Hear("()"); });
  registry.Add(
      nameSpace, "Ear", "1", +[](Text a) { Hear("(" + a + ")"); });
  registry.Add(
      nameSpace, "Ear", "2", +[](Text a, Text b) { Hear("(" + a + "," + b + ")"); });
}

// The messages are posted in order and handled when the frames run. A name may occur several
// times, so the fields have to stay a sequence.
void SendFromNative(const FormFields& messages) {
  for (const auto& [name, value] : messages) {
    PostNativeMessage({"NativeBridgeReceiver", name, value});
  }
  test::RunFrames();
}

TEST(NativeBridge, AnswersReachTheirOwnCallsOnceAndInAnyOrder) {
  RegisterEar(kSimulatedNamespace);
  NativeBridge::InvokeCall("Ear", "2", "x", Hear);
  // The second call gets id 2. Method "1" takes the id alone, so "y" is not heard. The methods of
  // "Ear" never answer by themselves, which leaves the call waiting.
  const DownstreamCall second("Ear", "1", "y");
  EXPECT_TRUE(second.KeepWaiting());

  Gate::CallReturn("2", "for the second");
  // Id 7 belongs to no call, and the repeated 1 and the late 2 are already answered, so only the
  // first answer to 1 gets through.
  for (const char* id : {"7", "1", "1", "2"}) Gate::CallReturn(id, "for the first");
  EXPECT_THAT(heard, ElementsAre("(1,x)", "(2)", "for the first"));
  EXPECT_EQ(second.Result(), "for the second");
}

TEST(NativeBridge, ADownstreamCallThatCannotBeMadeIsAnsweredWithNothing) {
  RegisterEar(kSimulatedNamespace);
  const char* const cases[][3] = {
      {"Nose", "1", "[Gate] clazz BridgeClasses.Nose not found"},
      {"Ear", "9", "[Gate] method 9 not found in Ear"},
      {"Ear", "0", "[Gate] Ear.0 has 0 arguments, invalid."},
  };
  // Each of these still completes, with an empty answer, so that code awaiting a call cannot hang
  // on a wrong name. Method "0" is refused because a call has to pass at least its id.
  for (const auto& [clazz, method, line] : cases) {
    EXPECT_EQ(test::Await(NativeBridge::InvokeCallAsync(clazz, method)), "");
    EXPECT_TRUE(test::Logged(line)) << line;
  }
  // A method with two parameters does not suit a synchronous call: it is not run, and the answer
  // is empty.
  EXPECT_EQ(NativeBridge::SyncCall("Ear", "2"), "");
  EXPECT_THAT(heard, IsEmpty());
}

TEST(NativeBridge, UpstreamFailuresWarnAndNeverLeaveTheCallerWaiting) {
  RegisterEar(kUpstreamNamespace);
  Gate::UpstreamNotify("Nose", "1", "x");
  Gate::UpstreamNotify("Ear", "2", "x");
  Gate::UpstreamCall("Nose", "1", "x", Hear);
  Gate::UpstreamCall("Ear", "9", "x", Hear);
  Gate::UpstreamCall("Ear", "0", "x", Hear);

  // The three calls are each answered with an empty text. The two notifications have no callback
  // and leave only their warnings.
  EXPECT_THAT(heard, ElementsAre("", "", ""));
  // The spelling belongs to the expected text and has to match the log letter for letter.
  for (const char* warning : {"[NativeBrige] UpstreamClass: UpstreamClasses.Nose not registered.",
                              "[NativeBrige] Ear.2 has 2 arguments, invalid",
                              "[NativeBrige] UpstreamClass: UpstreamClasses.Nose not found.",
                              "[NativeBrige] BrigeNotify method: 9 not fountd int class: Ear",
                              "[NativeBrige] Ear.0 has 0 arguments, invalid"}) {
    EXPECT_EQ(test::TakeComplaints(warning), 1) << warning;
  }
}

TEST(NativeBridge, TheInProcessGateGetsItsOwnAnswersOnAnyPlatform) {
  // The platform is set to one that has a gate of its own, to show that an in-process call does
  // not choose its way back by platform.
  RuntimeInfo::SetPlatform(RuntimePlatform::iOS);
  Gate::UpstreamCall("UpstreamClasse", "UpstreamCallHandler", "", Hear);
  EXPECT_THAT(heard, ElementsAre("result"));
  EXPECT_TRUE(test::Logged("[Gate] -> upstream call [d1] returns result"));
}

TEST(NativeBridge, TheReceiverAssemblesExchangesAndReusesStepsLeftOut) {
  RegisterEar(kUpstreamNamespace);
  // The second "OnNotifySend" repeats "(x)" although a call was assembled in between, so
  // notifications and calls keep their steps apart. After that only the method changes, and "0"
  // ignores the argument still stored.
  SendFromNative({{"OnNotifySetClass", "Ear"},
                  {"OnNotifySetMethod", "1"},
                  {"OnNotifySetArg", "x"},
                  {"OnNotifySend", ""},
                  {"OnCallSetId", "5"},
                  {"OnCallSetClass", "Ear"},
                  {"OnCallSetMethod", "2"},
                  {"OnCallSetArg", "y"},
                  {"OnCallInvoke", ""},
                  {"OnNotifySend", ""},
                  {"OnNotifySetMethod", "0"},
                  {"OnNotifySend", ""},
                  {"OnNothing", ""}});
  EXPECT_THAT(heard, ElementsAre("(x)", "(5,y)", "(x)", "()"));
  EXPECT_EQ(test::TakeComplaints("nothing receives NativeBridgeReceiver.OnNothing"), 1);
  EXPECT_TRUE(Scene::Find("NativeBridgeReceiver")->IsKeptAcrossScenes());
}

TEST(NativeBridge, AGateThatThisBuildLacksFails) {
  for (const GateType gate : {GateType::Android, GateType::iOS}) {
    EXPECT_THROW(NativeBridge::SendNotify("A", "b", "", {gate}), MissingMethodException);
  }
  // Without a list of gates the platform picks one, and this platform has none.
  RuntimeInfo::SetPlatform(RuntimePlatform::Other);
  EXPECT_EQ(test::FailureOf([] { NativeBridge::SyncCall("A", "b"); }), "unsupport platform: Other");

  // An explicit list is used whatever the platform is: None does nothing and the in-process gate
  // delivers.
  NativeBridge::SendNotify("NativeClass", "NotifyHandler", "",
                           {GateType::None, GateType::InProcess});
  EXPECT_TRUE(test::Logged("NativeMethod run"));
}

TEST(NativeBridge, TheSampleMakesACallOfEachKind) {
  SceneObject::Create("Sample").AddComponent<NativeBridgeSample>();
  test::RunFrames();
  for (const char* line :
       {"NativeMethod run", "ret is: result", "Test Syn Call result is: SUCCESS"}) {
    EXPECT_TRUE(test::Logged(line)) << line;
  }

  static_assert(
      NativeBridgeUtil::HasAttribute<DownstreamBridgeClassAttribute, BridgeClasses::NativeClass>());
  const BridgeMethod& method =
      *BridgeRegistry::Instance().Find(kSimulatedNamespace, "NativeClass", "CallHandler", 2).method;
  // With several attributes named, one match is enough: CallHandler is a downstream call but not a
  // synchronous one. The extra parentheses keep the macro from splitting its argument at the
  // template's comma.
  EXPECT_TRUE(
      (NativeBridgeUtil::HasAttribute<SyncDownstreamCall, DownstreamCallAttribute>(method)));
  EXPECT_FALSE(NativeBridgeUtil::HasAttribute<SyncDownstreamCall>(method));
}

TEST(NativeBridge, TheDesktopAnswersWithWhatTheCommandLineGave) {
  EXPECT_THAT(IntentService::Param(), IsEmpty());
  SimulatedNative::SetLaunchUrl("dicelane://open?a=invite&b=1234");
  SimulatedNative::SetManifestText("{}");
  // Only the query of the launch address is passed on, split into pairs in their original order.
  EXPECT_EQ(IntentService::Param(), (FormFields{{"a", "invite"}, {"b", "1234"}}));
  EXPECT_EQ(NativeBridge::SyncCall("NativeGameManifestManager", "GetRawString"), "{}");
}

}  // namespace
}  // namespace dl
