/// A list of listeners that are called together, in the order in which they were added.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/exception.h"
#include "engine/ref.h"

namespace dl {

/// Names one listener of one event, for removing it.
enum class Subscription : std::uint32_t {};

/// Listeners may be added and removed while the event is being raised: a new one is first called
/// the next time, and a removed one is not called again. Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Add(Handler handler) { return Add(Life(), std::move(handler)); }

  /// The listener ends with its owner.
  Subscription Add(const Referable& owner, Handler handler) {
    return Add(owner.GetLife(), std::move(handler));
  }

  /// Calls a method of the owner, with the event's arguments or with none. A `Task` that the method
  /// returns runs detached.
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Add(Owner& owner, Method method) {
    return Add(owner.GetLife(), [&owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
        (owner.*method)(args...);
      } else {
        (owner.*method)();
      }
    });
  }

  void Remove(Subscription id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  /// Removes every listener of that owner.
  void Remove(const Referable& owner) {
    RemoveIf([&owner](const Listener& listener) { return listener.owner == owner.GetLife(); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (!listener->IsOver()) return true;
    }
    return false;
  }

  /// An exception stops the round and reaches the caller.
  void operator()(Args... args) {
    ForEach([&](const Handler& handler) { handler(args...); });
  }

  /// An exception is reported, and the other listeners are still called.
  void RaiseGuarded(Args... args) {
    ForEach([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
  }

 private:
  struct Listener {
    Subscription id;
    Life owner;
    Handler handler;
    bool removed = false;

    bool IsOver() const { return removed || owner.HasEnded(); }
  };

  Subscription Add(Life owner, Handler handler) {
    Sweep();
    const Subscription id{++lastId_};
    listeners_.push_back(std::make_unique<Listener>(Listener{id, owner, std::move(handler)}));
    return id;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    for (const auto& listener : listeners_) listener->removed |= matches(*listener);
    Sweep();
  }

  template <class Call>
  void ForEach(Call call) {
    struct Round {
      int& rounds;
      ~Round() { --rounds; }
    } round{++rounds_};
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      if (!listeners_[i]->IsOver()) call(listeners_[i]->handler);
    }
  }

  void Sweep() {
    if (rounds_ > 0) return;
    std::erase_if(listeners_, [](const auto& listener) { return listener->IsOver(); });
  }

  std::vector<std::unique_ptr<Listener>> listeners_;  ///< Boxed, so that a running one never moves.
  std::uint32_t lastId_ = 0;
  int rounds_ = 0;
};

}  // namespace dl
