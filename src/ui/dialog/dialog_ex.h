/// An older form of the dialog page, with fixed labels. Nothing opens it.
#pragma once

#include <string>
#include <utility>

#include "ui/dialog/dialog.h"

namespace dl {

// Leaves out the buttons' custom labels and reversed order, and changes the layout for one style.
class DialogEx : public Dialog {
 public:
  void SetInfo(DialogStyle style, const std::string& title, const std::string& content,
               StringCallBack callback, const std::string& detail, bool hasAd) {
    // The qualifier is needed: these overloads hide the base's, and an unqualified call would come
    // back here.
    Dialog::SetInfo(style, title, content, std::move(callback), detail, hasAd);
  }
  void SetInfo(DialogStyle style, const std::string& title, const std::string& content,
               const std::string& detail) {
    // Nobody hears the answer to this form, as its callback is empty.
    SetInfo(style, title, content, {}, detail, false);
  }

 protected:
  void LayOutButtons(DialogStyle style) override {
    // For `DS_CancelConfirm` the buttons stay where the template put them.
    if (style != DialogStyle::DS_CancelConfirm) Dialog::LayOutButtons(style);
  }

  DL_COMPONENT(DialogEx, Dialog)
};

}  // namespace dl
