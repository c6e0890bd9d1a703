/// A wait overlay with a button that gives the wait up. Nothing shows it.
#pragma once

#include <string>

#include "foundation/callbacks.h"
#include "ui/floatings/block_floating.h"

namespace dl {

class CancelableBlockFloating : public BlockFloating {
 public:
  /// Whoever shows the overlay also hides it, from here.
  CallBack OnCloseButton;

  void OnButton(const std::string& msg) {
    if (msg == "close" && OnCloseButton) OnCloseButton();
  }

  void OnActive() override { FadeInAfter(0); }

  DL_COMPONENT(CancelableBlockFloating, BlockFloating, OnButton)
};

}  // namespace dl
