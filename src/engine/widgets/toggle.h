/// A button that switches between on and off, and shows its check mark while on.
#pragma once

#include "engine/scene_object.h"
#include "engine/widgets/button.h"

namespace dl {

class Toggle : public Button {
 public:
  bool IsOn() const { return isOn_; }
  /// Raises `onValueChanged` when that is a change.
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);

  void Click() override;

  UiEvent<bool> onValueChanged;

 protected:
  void Awake() override { SetIsOnWithoutNotify(isOn_); }

 private:
  bool isOn_ = false;
  Ref<SceneObject> checkmark_;

  DL_COMPONENT(Toggle, Button, isOn_, checkmark_, onValueChanged)
};

}  // namespace dl
