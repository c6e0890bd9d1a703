/*
 * Passes log messages to listeners on the main thread. Write raises the event at once when called
 * there; from another thread it queues the message under a mutex, until DeliverQueued sends it
 * through Write again.
 */
#include "engine/log.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/immortal.h"

namespace dl::Log {
namespace {

/// A listener may log, and may fail, which logs too. This is where that stops.
constexpr int kMaxNesting = 4;

// Taken during static initialisation, so the thread that runs that counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();

struct State {
  Event<const std::string&, LogType> messageReceived;
  // Used by the main thread only, so it needs no lock.
  int nesting = 0;
  std::mutex queueMutex;
  std::vector<std::pair<LogType, std::string>> queue;
};

}  // namespace

void Write(LogType type, std::string text) noexcept {
  State& state = Immortal<State>();
  if (std::this_thread::get_id() != mainThread) {
    const std::lock_guard lock(state.queueMutex);
    // Four raises may stand inside one another; a fifth message is dropped.
    state.queue.emplace_back(type, std::move(text));
  } else if (state.nesting < kMaxNesting) {
    ++state.nesting;
    state.messageReceived.RaiseGuarded(text, type);
    --state.nesting;
  }
}

void Info(std::string text) noexcept {
  Write(LogType::Info, std::move(text));
}

void Warning(std::string text) noexcept {
  Write(LogType::Warning, std::move(text));
}

void Error(std::string text) noexcept {
  Write(LogType::Error, std::move(text));
}

Event<const std::string&, LogType>& MessageReceived() {
  return Immortal<State>().messageReceived;
}

void DeliverQueued() {
  State& state = Immortal<State>();
  std::unique_lock lock(state.queueMutex);
  auto queued = std::exchange(state.queue, {});
  // Unlocked before listeners run, so other threads can go on logging meanwhile.
  lock.unlock();
  for (auto& [type, text] : queued) Write(type, std::move(text));
}

}  // namespace dl::Log
