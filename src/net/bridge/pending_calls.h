/// Calls across the bridge that wait for their answers, in either direction.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace dl {

using BridgeCallback = std::function<void(const std::string& answer)>;

class PendingCalls {
 public:
  explicit PendingCalls(std::string idPrefix = {}) : idPrefix_(std::move(idPrefix)) {}

  /// Returns the new call's id: the prefix and a count from 1. The callback may be empty.
  std::string Add(BridgeCallback callback) {
    std::string id = idPrefix_ + std::to_string(++callCount_);
    if (callback) callbacks_.emplace(id, std::move(callback));
    return id;
  }

  /// An id that was never issued, or is already answered, is ignored.
  void Answer(const std::string& id, const std::string& answer) {
    if (const auto pending = callbacks_.extract(id)) pending.mapped()(answer);
  }

 private:
  std::string idPrefix_;
  int callCount_ = 0;
  std::map<std::string, BridgeCallback> callbacks_;
};

}  // namespace dl
