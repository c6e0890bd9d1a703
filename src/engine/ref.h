/// References that read as empty once their target is destroyed. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace dl {

/// Names the life of one `Referable`. It may be copied freely and asked long after that life ended.
class Life {
 public:
  /// The life of nothing in particular: not alive, and never ended.
  Life() = default;

  bool IsAlive() const;
  /// Whether there was an owner and it has gone. Work with no owner never ends this way.
  bool HasEnded() const { return slot_ != 0 && !IsAlive(); }

  bool operator==(const Life&) const = default;

 private:
  friend class Referable;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// Base of whatever a `Ref` can point at, and of whatever can own tasks and subscriptions.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { EndLife(); }

  Life GetLife() const { return life_; }
  bool IsAlive() const { return life_.IsAlive(); }

 protected:
  Referable();
  /// Empties every reference now, although the memory may stay a little longer.
  void EndLife();

 private:
  Life life_;
};

[[noreturn]] void ThrowEmptyReference();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->GetLife() : Life()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null when there is none or it has been destroyed.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }

  /// These throw `NullReferenceException` when the reference is empty.
  T& operator*() const {
    if (!life_.IsAlive()) ThrowEmptyReference();
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  Life life_;
};

/// A field that a template may leave unbound. A plain `Ref` field must be bound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
};

}  // namespace dl
