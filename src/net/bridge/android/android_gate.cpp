/*
 * Carries bridge traffic to Java and back through JNI. Constructing the gate finds the Java class,
 * binds its native method to `SendMessage` and keeps a global reference to the class. After that
 * the overrides go through `CallStatic`, which looks up a static method, passes the texts and
 * turns a Java exception into a C++ one. The gate keeps the environment it was built with, and a
 * JNIEnv is valid on its own thread only, so downstream calls must stay on that thread.
 */
#include "net/bridge/android/android_gate.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/utf8.h"
#include "net/bridge/native_bridge.h"
#include "net/bridge/native_bridge_receiver.h"

namespace dl {
namespace {

constexpr const char* kGateClass = "com/varnoth/nativebrige/Gate";
constexpr std::string_view kJavaString = "Ljava/lang/String;";
constexpr std::string_view kJavaVoid = "V";

// Builds a JNI method descriptor: two strings and a void result give
// "(Ljava/lang/String;Ljava/lang/String;)V". It must match the Java declaration exactly, or the
// look-up fails.
std::string Signature(size_t stringCount, std::string_view result) {
  std::string parameters;
  for (size_t i = 0; i < stringCount; ++i) parameters += kJavaString;
  return fmt::format("({}){}", parameters, result);
}

// Texts cross as UTF-16, because JNI's own UTF-8 is a dialect that garbles emoji.
jstring ToJava(JNIEnv& env, const std::string& text) {
  const std::u16string units = Utf8::ToUtf16(text);
  return env.NewString(reinterpret_cast<const jchar*>(units.data()),
                       static_cast<jsize>(units.size()));
}

std::string FromJava(JNIEnv& env, jobject object) {
  // A null reference becomes an empty text, which `CallStatic` relies on for void methods.
  if (!object) return {};
  const auto text = static_cast<jstring>(object);
  const jsize length = env.GetStringLength(text);
  std::u16string units(length, u'\0');
  env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf8::FromUtf16(units);
}

/// Frees the Java references made during its life. The main thread never returns to Java, which
/// would otherwise do that.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(kCapacity); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { env_.PopLocalFrame(nullptr); }

 private:
  static constexpr jint kCapacity = 16;
  JNIEnv& env_;
};

template <typename Failure = Exception>
void ThrowIfJavaThrew(JNIEnv& env) {
  const jthrowable thrown = env.ExceptionOccurred();
  if (!thrown) return;
  // Cleared first, because JNI allows hardly any calls while an exception is pending. The local
  // reference keeps the throwable alive for toString.
  env.ExceptionClear();
  const jmethodID toString =
      env.GetMethodID(env.GetObjectClass(thrown), "toString", Signature(0, kJavaString).c_str());
  const jobject description = env.CallObjectMethod(thrown, toString);
  // toString may throw as well. Its result is then null and the message empty.
  env.ExceptionClear();
  throw Failure(FromJava(env, description));
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring receiver, jstring message, jstring value) {
  // Uses the environment passed in, not the gate's, since Java may call from another thread. The
  // texts are copied into C++ strings before the message is posted.
  PostNativeMessage({FromJava(*env, receiver), FromJava(*env, message), FromJava(*env, value)});
}

class AndroidGate : public NativeGate {
 public:
  explicit AndroidGate(JNIEnv& env) : env_(env) {
    const LocalFrame frame(env_);
    const jclass found = env_.FindClass(kGateClass);
    ThrowIfJavaThrew(env_);

    std::string name = "sendMessage";
    std::string signature = Signature(3, kJavaVoid);
    // The binding merely points into the two strings, so they must outlive `RegisterNatives`. That
    // call fails when the Java class declares no such native method.
    const JNINativeMethod binding{name.data(), signature.data(),
                                  reinterpret_cast<void*>(SendMessage)};
    env_.RegisterNatives(found, &binding, 1);
    ThrowIfJavaThrew<MissingMethodException>(env_);

    // Never released: the gate lasts as long as the process, and Java may be gone before it.
    javaGateProxy_ = static_cast<jclass>(env_.NewGlobalRef(found));
  }

  void Notify(const std::string& clazz, const std::string& method,
              const std::string& arg) override {
    CallStatic("onNotify", kJavaVoid, clazz, method, arg);
  }

  void Call(const std::string& callId, const std::string& clazz, const std::string& method,
            const std::string& arg) override {
    CallStatic("onCall", kJavaVoid, callId, clazz, method, arg);
  }

  std::string SyncCall(const std::string& clazz, const std::string& method,
                       const std::string& arg) override {
    return CallStatic("onSynCall", kJavaString, clazz, method, arg);
  }

  void UpstreamCallReturn(const std::string& callId, const std::string& result) override {
    CallStatic("onUpstreamCallReturn", kJavaVoid, callId, result);
  }

 private:
  template <typename... Texts>
  std::string CallStatic(const char* name, std::string_view resultType, const Texts&... texts) {
    // Stands before the references are made, so that they are freed both on return and when an
    // exception is thrown.
    const LocalFrame frame(env_);
    const jmethodID method = env_.GetStaticMethodID(
        javaGateProxy_, name, Signature(sizeof...(texts), resultType).c_str());
    ThrowIfJavaThrew<MissingMethodException>(env_);
    jobject result = nullptr;
    // JNI has separate calls for void and object results, and the one used must agree with the
    // signature.
    if (resultType == kJavaVoid) {
      env_.CallStaticVoidMethod(javaGateProxy_, method, ToJava(env_, texts)...);
    } else {
      result = env_.CallStaticObjectMethod(javaGateProxy_, method, ToJava(env_, texts)...);
    }
    ThrowIfJavaThrew(env_);
    // The text is copied out before the frame frees the reference to it.
    return FromJava(env_, result);
  }

  JNIEnv& env_;
  jclass javaGateProxy_ = nullptr;
};

}  // namespace

void InstallAndroidGate(JNIEnv& env) {
  NativeBridge::InstallGate(GateType::Android, std::make_unique<AndroidGate>(env));
}

}  // namespace dl
