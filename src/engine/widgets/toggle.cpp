/*
 * Switches its check mark along with the state, and on a click raises onValueChanged before
 * calling Button's Click.
 */
#include "engine/widgets/toggle.h"

namespace dl {

void Toggle::SetIsOn(bool isOn) {
  if (isOn == isOn_) return;
  SetIsOnWithoutNotify(isOn);
  onValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
  isOn_ = isOn;
  checkmark_->SetActive(isOn);
}

void Toggle::Click() {
  SetIsOn(!isOn_);
  Button::Click();
}

}  // namespace dl
