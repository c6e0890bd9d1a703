/// A text that the player edits: with a caret, paste and input-method composition. It has one
/// paragraph, which wraps if its text component does.
#pragma once

#include <string>

#include "engine/templates/ui_event.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace dl {

class InputField : public Control {
 public:
  const std::string& GetText() const { return text_; }
  /// Raises no event.
  void SetText(std::string text);

  /// What the player reads: dots, if the field is masked.
  const std::string& ShownText() const { return textComponent_->GetText(); }
  bool IsFocused() const;

  void Paint(Painter& painter) const override;
  bool OnPress(const Pointer& pointer) override;
  void OnEdit(const Edit& edit) override;
  void OnFocusLost() override;

  /// After each change that the player makes, and when the player leaves the field.
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Insert(const std::string& typed);
  void Erase(std::size_t begin, std::size_t end);
  /// The character boundary so many characters from the caret.
  std::size_t FromCaret(int characters) const;
  /// What stands on screen for a piece of the text.
  std::string Shown(const std::string& piece) const;
  void Refresh();
  /// In this object's space, before scrolling.
  Rect CaretRect() const;

  std::string text_;
  bool masked_ = false;
  int characterLimit_ = 256;
  Ref<Text> textComponent_;
  OptionalRef<Text> placeholder_;

  std::size_t caret_ = 0;  ///< A byte offset into the text.
  std::string composition_;
  double lastEditTime_ = 0;
  bool caretLit_ = false;
  Vec2 scroll_;  ///< How far the text is moved to keep the caret in view.

  DL_COMPONENT(InputField, Control, text_, masked_, characterLimit_, textComponent_, placeholder_,
               onValueChanged, onEndEdit)
};

}  // namespace dl
