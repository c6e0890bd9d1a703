/*
 * Keeps the listeners of each key in a list, with their calls type-erased. The stored type decides
 * which listeners may share a key, and the id handed out on adding is what removes one again.
 */
#include "foundation/event_manager.h"

namespace dl {

void EventManager::RemoveListener(std::string_view eventType, Subscription listener) {
  const auto entry = delegates_.find(eventType);
  if (entry == delegates_.end()) return;
  std::erase_if(entry->second, [listener](const auto& held) { return held->id == listener; });
  // Dropping the empty entry keeps the rule on the map.
  if (entry->second.empty()) delegates_.erase(entry);
}

Subscription EventManager::Add(std::string_view eventType, std::any call) {
  const std::string key(eventType);
  Listeners& listeners = delegates_[key];
  // The first listener stands for all, as each later one had to match it.
  if (!listeners.empty() && listeners.front()->call.type() != call.type()) {
    throw ArgumentException("the event " + key + " has listeners of another kind");
  }
  const Subscription id{++lastId_};
  listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(call)}));
  return id;
}

EventManager::Listeners EventManager::ListenersOf(std::string_view eventType) const {
  const auto entry = delegates_.find(eventType);
  // A copy, so listeners may be added or removed during a send; the shared pointers keep a removed
  // one alive until it ends.
  return entry == delegates_.end() ? Listeners() : entry->second;
}

}  // namespace dl
