/*
 * Looks up the overlay's parts once, when it is created, and runs the delayed fade on them each
 * time a subclass asks for it.
 */
#include "ui/floatings/block_floating.h"

#include "engine/motion/animation.h"
#include "engine/widgets/canvas_group.h"
#include "foundation/code_linker_util.h"

namespace dl {
namespace {

constexpr float kFadeSeconds = 0.5F;

}  // namespace

void BlockFloating::OnCreate() {
  using CodeLinkerUtil::FindByPath;
  visibleContent_ = FindByPath(Object(), "$VisibleContent")->Require<CanvasGroup>();
  huahua_ = FindByPath(Object(), "$VisibleContent/$huahua")->Require<Animation>();
}

void BlockFloating::FadeInAfter(float seconds) {
  visibleContent_->SetShown(true);
  visibleContent_->SetAlpha(0);
  // With a delay of 1 the spinner starts after one second and is fully visible at 1.5.
  fade_ = Tweens::Sequence(Object())
              .AppendInterval(seconds)
              .AppendCallback([this] { huahua_->Play(); })
              .Append(Tweens::Fade(*visibleContent_, 1, kFadeSeconds));
}

}  // namespace dl
