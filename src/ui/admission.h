/// Page transitions. One plays at a time, and meanwhile `Back`, `BackTo` and `Replace` do nothing.
#pragma once

#include <memory>

#include "ui/page.h"

namespace dl {

class Admission {
 public:
  virtual ~Admission() = default;

  /// Called once the pages have changed places. Either page may be none.
  virtual void Play(Ref<Page> /*oldPage*/, Ref<Page> /*newPage*/) {}
  /// Every frame, until it sets `finished`.
  virtual void Update() {}

  bool finished = false;
};

namespace AdmissionManager {

void Play(std::shared_ptr<Admission> admission, Ref<Page> oldPage, Ref<Page> newPage);
/// Whether a transition is running.
bool busing();

/// Both end the running transition where it stands. `Remove` also leaves the update list at once.
void Remove();
void OnFinished();

}  // namespace AdmissionManager
}  // namespace dl
