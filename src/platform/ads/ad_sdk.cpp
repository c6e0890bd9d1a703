/*
 * Keeps one slot for each provider interface, which `Install` fills and `First`, `Second` and
 * `Third` read. They return references into the slots, so installing again destroys the earlier
 * provider and ends the life of every reference to it.
 */
#include "platform/ads/ad_sdk.h"

#include "engine/immortal.h"
#include "engine/type_name.h"

namespace dl::AdSdk {
namespace {

template <class Provider>
std::unique_ptr<Provider>& Slot() {
  return Immortal<std::unique_ptr<Provider>>();
}

template <class Provider>
Provider& Installed() {
  // An empty slot is caught here, before the next line would dereference null.
  if (!Slot<Provider>()) throw NullReferenceException(TypeName<Provider>() + " is not installed");
  return *Slot<Provider>();
}

}  // namespace

void Install(std::unique_ptr<FirstAdProvider> provider) {
  Slot<FirstAdProvider>() = std::move(provider);
}

void Install(std::unique_ptr<SecondAdProvider> provider) {
  Slot<SecondAdProvider>() = std::move(provider);
}

void Install(std::unique_ptr<ThirdAdNetwork> network) {
  Slot<ThirdAdNetwork>() = std::move(network);
}

FirstAdProvider& First() {
  return Installed<FirstAdProvider>();
}

SecondAdProvider& Second() {
  return Installed<SecondAdProvider>();
}

ThirdAdNetwork& Third() {
  return Installed<ThirdAdNetwork>();
}

}  // namespace dl::AdSdk
