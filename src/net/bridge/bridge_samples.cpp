/*
 * Shows a notification, a call with a callback and a synchronous call, from the sender to the
 * handler and back. On the desktop the in-process gate finds the handlers of `NativeClass` in the
 * registry, under the names given in `RegisterBridgeSamples`.
 */
#include "net/bridge/bridge_samples.h"

#include "engine/log.h"
#include "net/bridge/gate.h"
#include "net/bridge/native_bridge.h"

namespace dl {
namespace {

constexpr const char* kNativeClass = "NativeClass";

}  // namespace

using BridgeClasses::NativeClass;
using UpstreamClasses::UpstreamClasse;

void NativeBridgeSample::Start() {
  NativeBridge::SendNotify(kNativeClass, "NotifyHandler");
  NativeBridge::InvokeCall(kNativeClass, "CallHandler", "",
                           [](const std::string& answer) { Log::Info("ret is: " + answer); });
  Log::Info("Test Syn Call result is: " + NativeBridge::SyncCall(kNativeClass, "SynCallHandler"));
}

void UpstreamClasse::UpstreamCallHandler(const std::string& id, const std::string&) {
  Log::Info("up stream call SUCCESS!");
  // The answer goes back under the id that came in. The bridge counts a handler that ran as
  // success and sends no answer of its own, so without this line the caller would get none.
  NativeBridge::UpstreamCallReturn(id, "result");
}

void NativeClass::NotifyHandler(const std::string&) {
  Log::Info("NativeMethod run");
}

void NativeClass::CallHandler(const std::string& id, const std::string&) {
  Log::Info("call SUCCESS!");
  // On the desktop this runs inside `InvokeCall`, before the sender gets control back.
  Gate::CallReturn(id, "result");
}

std::string NativeClass::SynCallHandler(const std::string&) {
  Log::Info("syncall SUCCESS!");
  return "SUCCESS";
}

void RegisterBridgeSamples(BridgeRegistry& registry) {
  // The class and method texts must equal those that senders use, and the compiler does not check
  // them.
  registry.Add<UpstreamCallAttribute>(kUpstreamNamespace, "UpstreamClasse", "UpstreamCallHandler",
                                      UpstreamClasse::UpstreamCallHandler);
  registry.Add<DownstreamNotifyAttribute>(kSimulatedNamespace, kNativeClass, "NotifyHandler",
                                          NativeClass::NotifyHandler);
  registry.Add<DownstreamCallAttribute>(kSimulatedNamespace, kNativeClass, "CallHandler",
                                        NativeClass::CallHandler);
  registry.Add<SyncDownstreamCall>(kSimulatedNamespace, kNativeClass, "SynCallHandler",
                                   NativeClass::SynCallHandler);
}

}  // namespace dl
