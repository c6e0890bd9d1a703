/*
 * Keeps the caption in step with the chosen index, and builds the list anew from a pattern at each
 * opening. Choosing an option closes the list before the value changes.
 */
#include "engine/widgets/dropdown.h"

#include "engine/templates/template.h"

namespace dl {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = 0;
  captionText_->SetText(options_.empty() ? std::string() : options_.front());
}

void Dropdown::SetValue(int index) {
  if (index == value_) return;
  SetValueWithoutNotify(index);
  onValueChanged(index);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // `at` throws on a bad index before `value_` is touched, so the old choice stays.
  captionText_->SetText(options_.at(index));
  value_ = index;
}

void Dropdown::Click() {
  // The list goes on top of the whole canvas, over a clear button that closes it.
  Close();
  popup_ = SceneObject::Create("DropdownList", &Object().TopAncestor());
  popup_->SetAnchors({0, 0}, {1, 1});
  popup_->AddComponent<Button>().onClick.Add(*this, &Dropdown::Close);

  SceneObject& list = Instantiate(*list_, popup_.Get());
  list.SetSize(list_->Size());
  // The copy hangs below another parent than the original, so its place is carried over in world
  // coordinates.
  list.SetWorldPosition(list_->WorldPosition());
  SceneObject& pattern = list.Child(0);
  for (int index = 0; index < std::ssize(options_); ++index) {
    SceneObject& option = Instantiate(pattern, &list);
    option.SetName("option" + std::to_string(index + 1));
    option.GetComponentsInChildren<Text>().at(0)->SetText(options_[index]);
    option.Require<Button>().onClick.Add(*this, [this, index] {
      Close();
      SetValue(index);
    });
  }
  // The pattern can go only now, since every option was copied from it.
  pattern.Destroy();
  list.SetActive(true);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  // The popup hangs below the top ancestor, so it would stay open when only the dropdown is
  // disabled.
  Close();
}

void Dropdown::Close() {
  if (popup_) popup_->Destroy();
}

}  // namespace dl
