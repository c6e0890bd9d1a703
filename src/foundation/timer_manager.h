/// Named one-shot and looping timers on real time, which goes on while the game is paused. The
/// service is on the update list only while it has timers.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/task.h"
#include "foundation/stuff_object.h"
#include "foundation/update_manager.h"

namespace dl {

struct Timer {
  std::string name;  ///< Not unique.
  std::function<void()> triggerHandler;
  double triggerTime = 0;  ///< Real seconds since start-up.
  float delay = 0;
  bool loop = false;
  bool isPuased = false;
  bool isRemoved = false;
};

class TimerManager : public StuffObject<TimerManager>, public IUpdatable {
 public:
  /// A delay of 0 calls back at once. So does a loop, which then fires every `delay` seconds and,
  /// after a stall, catches up by one firing a pass.
  void ScheduleTimer(float delay, std::function<void()> callback, bool loop = false,
                     std::string name = {});

  /// Pauses only the latest timer of that name; `Resume` and `Remove` act on all of them.
  void Puase(std::string_view name);
  void Resume(std::string_view name);
  void Remove(std::string_view name);
  void RemoveAll();

  /// The timer pass. A timer whose callback throws is still due in the next one.
  void Update() override;

 private:
  void Awake() override;
  /// Tells whether the timer goes on.
  static bool Tick(Timer& timer, double now);

  // Records are spliced between the two, so a running one never moves and none is made twice.
  std::list<Timer> scheduledTimerList_;
  std::list<Timer> timerPool_;
};

namespace TimerManagerExtension {

/// Completes with true after that much real time.
Task<bool> DelayAsync(TimerManager& timerManager, float delay);

}  // namespace TimerManagerExtension
}  // namespace dl
