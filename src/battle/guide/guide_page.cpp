#include "battle/guide/guide_page.h"

#include <utility>

#include "battle/guide/guide_ctr.h"
#include "data/localization/localization_text.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "foundation/tool_func.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr float kTalkDelay = 0.2F;
constexpr Vec2 kMiddle{0.5F, 0.5F};
/// The ring's own distance from the sides of what it surrounds, and half its line.
constexpr float kRingInset = 4;
constexpr float kRingHalfLine = 3;

}  // namespace

void GuidePage::step0() {
  Clear();
  goGuideSpecial_->SetActive(true);
}

void GuidePage::step1(const std::string& dialog, bool delay, const std::string& specialPath) {
  Clear();
  textTalk_->SetKeyString(dialog);
  if (const Template picture = Template::Load("Unit/" + specialPath)) {
    goGuideSpecial_->SetActive(true);
    goSpecialShow_ = picture.Instantiate();
    ToolFunc::InitTransformInfo(goSpecialShow_, specialShowParent_);
  }
  if (delay) {
    StartRoutine(ShowTalkLater());
  } else {
    ShowTalk();
  }
}

void GuidePage::step2(const std::string& path, int x, int /*y*/) {
  // If the target is missing, this leaves the skip button as the way on.
  Clear();
  const SceneObject* const target = Scene::Find(path);
  if (!target) throw Exception("the tutorial cannot find " + path);
  target_ = target->Require<Button>();
  keepsTargetX_ = x > 0;

  goGuideClick_->SetActive(true);
  goToClick_ = Instantiate(*target, coloneParent_.Get());
  goToClick_->SetAnchors(kMiddle, kMiddle);
  goToClick_->SetSize(target->Size());
  goToClick_->SetScale(1);
  toucher_->SetSize(target->Size());
  PlaceHighlight();
}

void GuidePage::onNextStepClick1() {
  AudioManager::PlaySe(Sounds::kUiClick);
  CompleteStep();
}

void GuidePage::OnResult(const std::any& /*result*/) {
  // A dialog changes nothing, and may be the very one that a failing step has opened.
  if (!RevealedByDialog()) GuideCtr::CheckUnderGuidePage();
}

void GuidePage::Start() {
  TutorialPage::Start();
  btnTocher_->onClick.Add(*this, &GuidePage::OnToucherClick);
  PulseRing(*quan_);
  PointFinger(*finger_);
}

void GuidePage::Update() {
  if (root_->ActiveSelf()) {
    // The target may still be sliding into place, and the window may change its size.
    if (goToClick_ && target_) PlaceHighlight();
  } else if (UIEngine::Stuff().Top() == *this) {
    // Nobody is told when a page closes beneath another.
    const int pages = UIEngine::Stuff().PagesCount();
    if (std::exchange(pagesSeen_, pages) != pages) GuideCtr::CheckUnderGuidePage();
  }
}

void GuidePage::OnStepReported() {
  StopAllRoutines();
  root_->SetActive(false);
  GuideCtr::CheckGuide("");
}

void GuidePage::Clear() {
  StopAllRoutines();
  pagesSeen_ = UIEngine::Stuff().PagesCount();
  root_->SetActive(true);
  for (const auto view : {goGuideSpecial_, goDelayBlock_, goTalkBk_, goTalkContent_, goGuideClick_})
    view->SetActive(false);
  for (const auto copy : {goSpecialShow_, goToClick_}) {
    if (copy) copy->Destroy();
  }
}

void GuidePage::ShowTalk() {
  goDelayBlock_->SetActive(false);
  goTalkBk_->SetActive(true);
  goTalkContent_->SetActive(true);
}

Routine GuidePage::ShowTalkLater() {
  goDelayBlock_->SetActive(true);
  co_yield Wait::Seconds(kTalkDelay);
  ShowTalk();
}

void GuidePage::PlaceHighlight() {
  const SceneObject& target = target_->Object();
  Vec2 position = coloneParent_->ToWorld().Unapply(target.WorldPosition());
  if (keepsTargetX_) position.x = target.LocalPosition().x;
  goToClick_->SetLocalPosition(position);
  toucher_->SetWorldPosition(goToClick_->WorldRect().Center());
  FitRing();
}

void GuidePage::FitRing() {
  // Around a tab at the page's edge the swelling ring would be cut off: there it is drawn smaller.
  const Transform toWorld = toucher_->ToWorld();
  const Rect page = root_->WorldRect();
  const Vec2 low = toWorld.Unapply(page.min) + Vec2{kRingHalfLine, kRingHalfLine};
  const Vec2 high = toWorld.Unapply(page.Max()) - Vec2{kRingHalfLine, kRingHalfLine};
  const Rect local = toucher_->LocalRect();
  const Rect area = local.Inset({.left = kRingInset, .right = kRingInset});
  const Rect swollen =
      Rect::Around(area.Center(), area.size * kRingSwell).Intersection({low, high - low});
  const Rect ring = Rect::Around(swollen.Center(), swollen.size / kRingSwell);
  quan_->SetInsets({.left = ring.min.x - local.min.x,
                    .top = local.Max().y - ring.Max().y,
                    .right = local.Max().x - ring.Max().x,
                    .bottom = ring.min.y - local.min.y});
}

void GuidePage::OnToucherClick() {
  if (hasSendStep()) return;
  if (target_) target_->Click();
  onNextStepClick2();
}

}  // namespace dl
