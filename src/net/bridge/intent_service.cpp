/*
 * Asks the native side for the link anew on each call; nothing is cached here.
 */
#include "net/bridge/intent_service.h"

#include "net/bridge/native_bridge.h"

namespace dl::IntentService {

std::string Url() {
  return NativeBridge::SyncCall("IntentServiceNative", "GetUrl");
}

FormFields Param() {
  return Url::QueryPairs(Url());
}

}  // namespace dl::IntentService
