#include "net/bridge/android/android_gate.h"

#include <gtest/gtest.h>

#include "gates/round_trips.h"
#include "platform/runtime_info.h"
#include "support/failure.h"

// The JVM handles its own segmentation faults, and never frees itself.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "handle_segv=0:detect_leaks=0";
}

namespace dl {
namespace {

/// With `-Xcheck:jni`, a misuse of JNI ends the process.
JNIEnv& StartJava(const std::string& classPath) {
  std::string texts[] = {"-Djava.class.path=" + classPath, "-Xcheck:jni", "-XX:-UsePerfData"};
  std::vector<JavaVMOption> options;
  // The options keep bare pointers into `texts`, so the loop goes by reference and the strings
  // must outlive the creation of the JVM.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw Exception("no JVM");
  return *static_cast<JNIEnv*>(env);
}

TEST(AndroidGate, CarriesCallsTextsAndFailuresBetweenJavaAndTheClient) {
  RuntimeInfo::SetPlatform(RuntimePlatform::Android);
  InstallAndroidGate(StartJava("java-stand-in.jar"));

  EXPECT_EQ(test::FailureOf([] { NativeBridge::SyncCall("Broken", "Fail"); }),
            "java.lang.IllegalStateException: Broken");
  // The dice is a surrogate pair in UTF-16, so 2 counts whole characters: the text has 3 UTF-16
  // units and 7 UTF-8 bytes.
  EXPECT_EQ(NativeBridge::SyncCall("Any", "Characters", "क🎲"), "2 in क🎲");
  test::ExpectCallsToWorkBothWays();
}

}  // namespace
}  // namespace dl
