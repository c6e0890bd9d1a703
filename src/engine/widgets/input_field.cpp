/*
 * Turns keyboard and input-method edits into changes of a UTF-8 string and shows the result
 * through a separate text component. An edit alters the text, the caret or the unfinished
 * composition, and then Refresh rebuilds what is shown, restarts the blink and works out the
 * scroll. The composition is spliced in at the caret for display alone.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/frame.h"
#include "engine/graphics/draw_list.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/utf8.h"

namespace dl {
namespace {

constexpr std::string_view kMask = "•";
constexpr float kCaretWidth = 3;
constexpr float kClipMargin = 6;
constexpr double kBlinkSeconds = 0.55;

}  // namespace

void InputField::SetText(std::string text) {
  text_ = Utf8::Repaired(text);
  caret_ = text_.size();
  composition_.clear();
  Refresh();
}

bool InputField::IsFocused() const {
  return Input::Focus() == this;
}

void InputField::Awake() {
  textComponent_->LetOverflow();
  SetText(text_);
}

void InputField::Update() {
  if (IsFocused() && !Interactable()) Input::SetFocus(nullptr);
  // Refresh sets lastEditTime_, so the caret is lit for the first 0.55 s after an edit and then
  // dark for as long.
  const double phase = std::fmod(Frame::Time() - lastEditTime_, 2 * kBlinkSeconds);
  Scene::Change(caretLit_, IsFocused() && phase < kBlinkSeconds);
}

void InputField::OnDisable() {
  if (IsFocused()) Input::SetFocus(nullptr);
}

void InputField::Paint(Painter& painter) const {
  Control::Paint(painter);
  // Across, a long text ends where the text's own margins do, with room for the caret; down, a
  // field of several lines may use its whole height.
  const SceneObject& text = textComponent_->Object();
  const Rect inside = painter.rect.Inset({kClipMargin, kClipMargin, kClipMargin, kClipMargin});
  const Rect across{{text.LocalRect().min.x + text.LocalPosition().x - kCaretWidth, inside.min.y},
                    {text.Size().x + 2 * kCaretWidth, inside.size.y}};
  painter.ClipTo(inside.Intersection(across));
  painter.Shift(scroll_);
  if (caretLit_) painter.Draw(Shape{}, CaretRect(), textComponent_->GetColor());
}

bool InputField::OnPress(const Pointer& pointer) {
  if (!Interactable()) return true;
  const Vec2 point = textComponent_->Object().ToWorld().Unapply(pointer.position) - scroll_;
  composition_.clear();
  // A place among the dots is no byte offset in the text, so a masked field puts the caret at the
  // end. The minimum is needed because the component may still show a composition.
  caret_ = masked_ ? text_.size() : std::min(textComponent_->IndexAt(point), text_.size());
  Input::SetFocus(this);
  Refresh();
  return true;
}

void InputField::OnEdit(const Edit& edit) {
  const std::string before = text_;
  switch (edit.kind) {
    using enum Edit::Kind;
    case Insert:
      this->Insert(edit.text);
      break;
    case Compose:
      composition_ = Utf8::Repaired(edit.text);
      break;
    case Backspace:
      Erase(FromCaret(-1), caret_);
      break;
    case Delete:
      Erase(caret_, FromCaret(1));
      break;
    case Left:
    case Right:
      caret_ = FromCaret(edit.kind == Left ? -1 : 1);
      break;
    case Home:
    case End:
      caret_ = edit.kind == Home ? 0 : text_.size();
      break;
    case Enter:
      Input::SetFocus(nullptr);
      return;
  }
  Refresh();
  if (text_ != before) onValueChanged(text_);
}

void InputField::OnFocusLost() {
  composition_.clear();
  Refresh();
  onEndEdit(text_);
}

void InputField::Insert(const std::string& typed) {
  composition_.clear();
  std::string clean = Utf8::Repaired(typed);
  std::ranges::replace(clean, '\n', ' ');
  // Line breaks are already spaces by now, so "a\r\nb" ends as "a b". Comparing as unsigned keeps
  // the bytes of multi-byte characters, which are 128 or more.
  std::erase_if(clean, [](unsigned char byte) { return byte < ' '; });

  const auto boundaries = CharacterBoundaries(clean);
  const auto room = characterLimit_ - (std::ssize(CharacterBoundaries(text_)) - 1);
  // N characters have N + 1 boundaries. With a limit of 256, 254 characters present and 5 pasted,
  // room is 2 and the paste is cut at boundaries[2]. SetText ignores the limit, so room can be
  // negative; then nothing is inserted.
  clean.resize(boundaries[std::clamp<std::ptrdiff_t>(room, 0, std::ssize(boundaries) - 1)]);
  text_.insert(caret_, clean);
  caret_ += clean.size();
}

void InputField::Erase(std::size_t begin, std::size_t end) {
  text_.erase(begin, end - begin);
  caret_ = begin;
}

std::size_t InputField::FromCaret(int characters) const {
  const auto boundaries = CharacterBoundaries(text_);
  // With boundaries 0, 1, 3 and the caret at 3, here is 2 and one step back gives 1. A step past
  // either end stays there, so Erase then removes nothing.
  const auto here = std::ranges::lower_bound(boundaries, caret_) - boundaries.begin();
  return boundaries[std::clamp<std::ptrdiff_t>(here + characters, 0, std::ssize(boundaries) - 1)];
}

std::string InputField::Shown(const std::string& piece) const {
  if (!masked_) return piece;
  std::string dots;
  for (std::size_t i = CharacterBoundaries(piece).size(); i > 1; --i) dots += kMask;
  return dots;
}

void InputField::Refresh() {
  textComponent_->SetText(Shown(std::string(text_).insert(caret_, composition_)));
  if (placeholder_) placeholder_->SetShown(textComponent_->GetText().empty());
  lastEditTime_ = Frame::Time();
  scroll_ = {};
  if (IsFocused()) {
    const SceneObject& text = textComponent_->Object();
    const Rect view{text.LocalRect().min + text.LocalPosition(), text.Size()};
    const Rect caret = CaretRect();
    // Worked out from zero each time: a caret ending at 230 in a view ending at 200 gives -30, to
    // the left. A caret below the view moves the text up.
    scroll_ = {std::min(view.Max().x - caret.Max().x, 0.0F),
               std::max(view.min.y - caret.min.y, 0.0F)};
  }
  Scene::Invalidate();
}

Rect InputField::CaretRect() const {
  // The offset is counted in the shown string, since a dot and the character it hides can differ
  // in byte length.
  const Rect caret = textComponent_->CaretAt(Shown(text_.substr(0, caret_) + composition_).size());
  return {caret.min + textComponent_->Object().LocalPosition(), {kCaretWidth, caret.size.y}};
}

}  // namespace dl
