/// The event bus: listeners under text keys, called at once and in the order in which they came.
///
///     bus.AddListener<DateTime>(key, [](const DateTime& now) { ... });
///     bus.SendEvent(key, now);
///
/// An event has one argument or none. All listeners of a key are of one kind, and a send of another
/// kind reaches nobody. A send calls the listeners that the key had when it began.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "foundation/argument_exceptions.h"
#include "foundation/callbacks.h"
#include "foundation/is_null.h"
#include "foundation/single.h"

namespace dl {

class EventManager : public Single<EventManager> {
 public:
  template <class... Arg>
  using Action = std::function<void(const Arg&...)>;

  /// Adding throws `ArgumentException` when the key has listeners of another kind.
  Subscription AddListener(std::string_view eventType, Action<> listener) {
    return Add(eventType, std::move(listener));
  }
  template <class T>
  Subscription AddListener(std::string_view eventType, Action<T> listener) {
    return Add(eventType, std::move(listener));
  }
  void RemoveListener(std::string_view eventType, Subscription listener);

  template <class... Arg>
  void SendEvent(std::string_view eventType, const Arg&... arg) {
    if ((IsNull(arg) || ...)) throw ArgumentNullException("arg");
    for (const auto& listener : ListenersOf(eventType)) {
      if (const auto* const call = std::any_cast<Action<Arg...>>(&listener->call)) (*call)(arg...);
    }
  }

  Subscription AddCallbackListener(std::string_view eventType, EventDelegate<> listener) {
    return Add(eventType, std::move(listener));
  }
  template <class T>
  Subscription AddCallbackListener(std::string_view eventType, EventDelegate<T> listener) {
    return Add(eventType, std::move(listener));
  }
  void RemoveCallbackListener(std::string_view eventType, Subscription listener) {
    RemoveListener(eventType, listener);
  }

  /// The answer of the last listener; false when there is none.
  template <class... Arg>
  bool SendCallbackEvent(std::string_view eventType, const Arg&... arg) {
    if ((IsNull(arg) || ...)) throw ArgumentNullException("arg");
    bool answer = false;
    for (const auto& listener : ListenersOf(eventType)) {
      const auto* const call = std::any_cast<EventDelegate<Arg...>>(&listener->call);
      answer = call && (*call)(arg...);
    }
    return answer;
  }

 private:
  struct Listener {
    Subscription id;
    std::any call;
  };
  using Listeners = std::vector<std::shared_ptr<const Listener>>;

  Subscription Add(std::string_view eventType, std::any call);
  Listeners ListenersOf(std::string_view eventType) const;

  std::map<std::string, Listeners, std::less<>> delegates_;  ///< No key is left without listeners.
  std::uint32_t lastId_ = 0;
};

}  // namespace dl
