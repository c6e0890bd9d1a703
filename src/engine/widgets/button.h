/// A control that sinks while it is pressed and clicks when it is let go.
#pragma once

#include "engine/templates/ui_event.h"
#include "engine/widgets/control.h"

namespace dl {

class Button : public Control {
 public:
  /// Does what a click does.
  virtual void Click() { onClick(); }

  void Paint(Painter& painter) const override;
  bool OnPress(const Pointer&) override;
  void OnRelease(bool clicked) override;

  UiEvent<> onClick;

 protected:
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
  bool sinks_ = true;  ///< Not wanted of a scrim or a whole lane.

  DL_COMPONENT(Button, Control, onClick, sinks_)
};

}  // namespace dl
