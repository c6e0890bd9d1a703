/// What the wait overlays share: they swallow touches at once, and fade a spinner in.
#pragma once

#include "engine/motion/tween.h"
#include "ui/floating.h"

namespace dl {

class Animation;

class BlockFloating : public Floating {
 public:
  void OnCreate() override;
  /// A fade left running would show the overlay too early the next time.
  void OnInactive() override { fade_.Kill(); }

 protected:
  void FadeInAfter(float seconds);

 private:
  Ref<CanvasGroup> visibleContent_;
  Ref<Animation> huahua_;  ///< The spinner.
  Tween fade_;

  DL_COMPONENT(BlockFloating, Floating)
};

}  // namespace dl
