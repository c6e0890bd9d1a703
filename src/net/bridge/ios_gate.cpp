/*
 * Forwards bridge traffic to the C functions of the iOS layer and takes messages back through
 * `gateSendMessage`. The outgoing methods go through `CallNative`, which checks that the function
 * was linked in.
 */
#include "net/bridge/ios_gate.h"

#include <cstdlib>
#include <memory>

#include "net/bridge/ios_gate_functions.h"
#include "net/bridge/native_bridge_receiver.h"

namespace dl {
namespace {

auto CallNative(auto* function, const char* name, const auto&... texts) {
  // A weak function that nothing defines has a null address, and calling it would crash.
  if (!function) throw MissingMethodException(name);
  // The pointers belong to the caller's strings, so native code must copy a text that it wants to
  // keep after returning.
  return function(texts.c_str()...);
}

std::string TextOf(const char* text) {
  return text ? text : "";
}

}  // namespace

void OCGateProxy::RegisterMethod(const std::string& clazz, const std::string& method) {
  CallNative(gateRegisterMethod, "gateRegisterMethod", clazz, method);
}

void OCGateProxy::Notify(const std::string& clazz, const std::string& method,
                         const std::string& arg) {
  CallNative(gateOnNotify, "gateOnNotify", clazz, method, arg);
}

void OCGateProxy::Call(const std::string& callId, const std::string& clazz,
                       const std::string& method, const std::string& arg) {
  CallNative(gateOnCall, "gateOnCall", callId, clazz, method, arg);
}

std::string OCGateProxy::SyncCall(const std::string& clazz, const std::string& method,
                                  const std::string& arg) {
  // Owns the text, so that it is freed once the copy below is made, even if copying throws.
  const std::unique_ptr<char, decltype(&std::free)> result(
      CallNative(gateOnSynCall, "gateOnSynCall", clazz, method, arg), std::free);
  return TextOf(result.get());
}

void OCGateProxy::UpstreamCallReturn(const std::string& callId, const std::string& result) {
  CallNative(gateOnUpstreamCallReturn, "gateOnUpstreamCallReturn", callId, result);
}

}  // namespace dl

void gateSendMessage(const char* receiver, const char* message, const char* value) {
  // Copied at once, so the native side's pointers need not outlive this call. Null becomes an
  // empty text.
  dl::PostNativeMessage({dl::TextOf(receiver), dl::TextOf(message), dl::TextOf(value)});
}
