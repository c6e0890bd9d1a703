/// The page that puts one question or notice to the player. Ask through `DialogManager`, which
/// queues; see ui/dialog/game_dialog.h.
#pragma once

#include <string>

#include "foundation/callbacks.h"
#include "ui/dialog/dialog_style.h"
#include "ui/page.h"

namespace dl {

class Animation;
class Button;
class LocalizationText;
class Text;

class Dialog : public Page {
 public:
  /// `title`, `left` and `right` are text keys, with defaults when empty; `content` is shown as
  /// it is. `callback` hears "ok" or "cancel" after the page has closed, and is let go unheard if
  /// the page is closed any other way. `reverse` swaps what the buttons do, but not their labels.
  void SetInfo(DialogStyle style, const std::string& title, const std::string& content,
               StringCallBack callback = {}, const std::string& detail = {}, bool hasAd = false,
               const std::string& left = {}, const std::string& right = {}, bool reverse = false);

  void OnConfirmClick() { Answer(kDialogOk); }
  void OnCancelClick() { Answer(kDialogCancel); }
  void OnButton(const std::string& msg);

  void OnActive() override;
  void OnNavigatedFrom() override;
  void OnPop() override { mCallback_ = nullptr; }
  bool OnGlobleBack() override;

 protected:
  /// Shows and places the buttons that the style has.
  virtual void LayOutButtons(DialogStyle style);

 private:
  void OnLeftClick() { Answer(reverse_ ? kDialogOk : kDialogCancel); }
  void OnRightClick() { Answer(reverse_ ? kDialogCancel : kDialogOk); }
  void Answer(const std::string& choice);
  void ShowContent(const std::string& content);

  Ref<LocalizationText> textTitle_;
  Ref<Text> textInfo_;
  Ref<Button> btnCancel_;  ///< The left button.
  Ref<LocalizationText> textCancel_;
  Ref<Button> btnOk_;  ///< The right button, or the only one.
  Ref<LocalizationText> textOk_;
  Ref<Animation> animation_;

  StringCallBack mCallback_;
  DialogStyle style_ = DialogStyle::DS_ConfirmOnly;
  bool reverse_ = false;

  DL_COMPONENT(Dialog, Page, textTitle_, textInfo_, btnCancel_, textCancel_, btnOk_, textOk_,
               animation_, OnButton, OnLeftClick, OnRightClick)
};

}  // namespace dl
