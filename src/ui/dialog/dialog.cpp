#include "ui/dialog/dialog.h"

#include <algorithm>
#include <utility>

#include "data/localization/localization_text.h"
#include "engine/motion/animation.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "ui/dialog/dialog_banner.h"

namespace dl {
namespace {

constexpr Vec2 kOnlyButton{0, -58};
constexpr Vec2 kLeftButton{-124, -58};
constexpr Vec2 kRightButton{119, -58};

/// The card grows with its text between these heights. Longer text shrinks, so that no error
/// message can push the buttons off the screen.
constexpr float kMinTextHeight = 80;
constexpr float kMaxTextHeight = 760;

void ShowKey(LocalizationText& text, const std::string& key, const char* fallback) {
  text.SetKeyString(key.empty() ? fallback : key);
}

}  // namespace

void Dialog::SetInfo(DialogStyle style, const std::string& title, const std::string& content,
                     StringCallBack callback, const std::string& /*detail*/, bool hasAd,
                     const std::string& left, const std::string& right, bool reverse) {
  if (const auto& show = DialogBanner::Hooks().show; hasAd && show) {
    Guarded([&] { show([self = Ref<Dialog>(this)] { return self && self->Active(); }); });
  }
  ShowKey(*textTitle_, title, "KX_NOTICE");
  ShowContent(content);
  mCallback_ = std::move(callback);
  style_ = style;
  reverse_ = reverse;
  LayOutButtons(style);
  ShowKey(*textCancel_, left, "KX_COMMON_CANCEL_B");
  ShowKey(*textOk_, right, "KX_COMMON_CONFIRM_B");
}

void Dialog::OnButton(const std::string& msg) {
  if (msg == "close") Answer(style_ == DialogStyle::DS_ConfirmOnly ? kDialogOk : kDialogCancel);
}

void Dialog::OnActive() {
  animation_->Play();
}

void Dialog::OnNavigatedFrom() {
  if (const auto& release = DialogBanner::Hooks().release) release();
}

bool Dialog::OnGlobleBack() {
  if (style_ == DialogStyle::DS_ConfirmOnly) {
    OnConfirmClick();
  } else if (style_ == DialogStyle::DS_ConfirmCancel) {
    OnCancelClick();
  }
  return true;
}

void Dialog::LayOutButtons(DialogStyle style) {
  const bool hasTwo = style != DialogStyle::DS_ConfirmOnly;
  btnOk_->Object().SetLocalPosition(hasTwo ? kRightButton : kOnlyButton);
  btnCancel_->Object().SetLocalPosition(kLeftButton);
  btnCancel_->SetShown(hasTwo);
}

void Dialog::Answer(const std::string& choice) {
  const StringCallBack callback = std::exchange(mCallback_, nullptr);
  Close(std::string());
  if (callback) callback(choice);
}

void Dialog::ShowContent(const std::string& content) {
  textInfo_->SetText(content);
  const float height = std::clamp(textInfo_->PreferredHeight(), kMinTextHeight, kMaxTextHeight);
  textInfo_->Object().SetSize({textInfo_->Object().Size().x, height});
}

}  // namespace dl
