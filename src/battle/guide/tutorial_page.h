/// What the tutorial's three pages share: they report a step when it is done, they can skip the
/// whole tutorial, and the back key does not close them.
#pragma once

#include "ui/page.h"

namespace dl {

class Button;

class TutorialPage : public Page {
 public:
  void onBtnSkipClick();

  bool OnGlobleBack() override { return true; }

 protected:
  void Start() override;

  /// Reports the step that is on show, unless a report is under way.
  void CompleteStep();
  bool hasSendStep() const { return lastId_ != 0; }
  /// Once the server has taken the report. The page that closing reveals brings the next step.
  virtual void OnStepReported() { Close(); }

  /// The endless movements that say "tap here".
  /// How much a pulsing ring swells.
  static constexpr float kRingSwell = 1.2F;
  static void PulseRing(SceneObject& ring);
  static void PointFinger(SceneObject& finger);

 private:
  Task<> Send(int step);

  Ref<Button> btnSkip_;
  /// The step whose report is under way, or 0. It is not remembered for longer, because after a
  /// refusal or a new login the same step must be sent again.
  int lastId_ = 0;

  DL_COMPONENT(TutorialPage, Page, btnSkip_)
};

}  // namespace dl
