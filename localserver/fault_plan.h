/// Decides which requests go wrong, and holds the stalled ones. Any thread may call it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "localserver/fault.h"
#include "localserver/request.h"

namespace dl::server {

class FaultPlan {
 public:
  explicit FaultPlan(std::uint64_t seed) : random_(seed) {}

  void Add(std::string pathPart, Fault fault, int times);
  void SetPercent(int percent);
  void Clear();

  /// The fault that this request is to suffer, if any.
  std::optional<Fault> Take(const Request& request);

  /// Blocks until the stall ends, and tells whether the request is to be answered after all.
  bool Stall(const Request& request);
  int StalledCount() const;
  void ReleaseStalled();
  /// Ends every stall, now and from now on.
  void Stop();

 private:
  struct Planned {
    std::string pathPart;
    Fault fault;
    int times = 0;
  };

  struct Stalled {
    bool IsWaiting() const;

    const Request* request = nullptr;
    std::int64_t deadline = 0;
    bool released = false;
  };

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  RandomSource random_;
  std::vector<Planned> planned_;
  std::list<Stalled> stalled_;
  int percent_ = 0;
  bool stopped_ = false;
};

}  // namespace dl::server
