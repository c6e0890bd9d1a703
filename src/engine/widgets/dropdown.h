/// A button that shows the chosen one of some texts, and opens the list of them all.
#pragma once

#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace dl {

class Dropdown : public Button {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  /// Chooses the first, without an event.
  void SetOptions(std::vector<std::string> options);

  int Value() const { return value_; }
  /// Raises `onValueChanged` when that is a change. An index outside the options throws.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  /// Empty while there are no options.
  const std::string& SelectedText() const { return captionText_->GetText(); }

  void Click() override;

  UiEvent<int> onValueChanged;

 protected:
  void Awake() override { SetOptions(options_); }
  void OnDisable() override;

 private:
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  /// Inactive; its first child is the pattern of an option: a button with a text inside.
  Ref<SceneObject> list_;
  Ref<SceneObject> popup_;

  DL_COMPONENT(Dropdown, Button, options_, captionText_, list_, onValueChanged)
};

}  // namespace dl
