/// What every queue of preloaded ads is made of: the list, and the one loop that fills it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/task.h"

namespace dl {

/// A queue lives for the whole run, so its loop never outlives it.
template <class Entry>
class AdQueue {
 public:
  /// `name` begins its log lines.
  explicit AdQueue(std::string name) : name_(std::move(name)) {}

  void SetPreloadCount(int count) { _preloadCount = count; }
  /// Already false for whoever the loop's end wakes, so that they can start the next one.
  bool IsLoading() const { return checkToLoadAsyncTask && !checkToLoadAsyncTask->IsDone(); }

  /// Awaits `loadOne`, which appends an ad, until the list is full or a load fails.
  Task<> Fill(std::function<Task<>()> loadOne) {
    checkToLoadAsyncTask = Loop(std::move(loadOne));
    return *checkToLoadAsyncTask;
  }

  void LogLoaded(std::string_view suffix = {}) const {
    Log::Info(
        fmt::format("[{}] one ad loaded, now count: {}{}", name_, preloadedAdList.size(), suffix));
  }
  void LogStop() const { Log::Info(fmt::format("[{}] preload task stop", name_)); }

  /// These throw when the list is empty.
  Entry TakeOldest() { return Take(0); }
  Entry TakeNewest() { return Take(std::ssize(preloadedAdList) - 1); }

  std::deque<Entry> preloadedAdList;  ///< Oldest first.

 private:
  Task<> Loop(std::function<Task<>()> loadOne) {
    Log::Info(fmt::format("[{}] preload task start", name_));
    while (std::ssize(preloadedAdList) < _preloadCount) co_await loadOne();
  }

  Entry Take(std::ptrdiff_t index) {
    if (preloadedAdList.empty()) throw Exception("no ad can pop");
    const auto place = preloadedAdList.begin() + index;
    Entry entry = std::move(*place);
    preloadedAdList.erase(place);
    Log::Info(fmt::format("ad poped, remain count: {}", preloadedAdList.size()));
    return entry;
  }

  std::string name_;
  int _preloadCount = 0;
  std::optional<Task<>> checkToLoadAsyncTask;
};

}  // namespace dl
