/// A floating for short messages, and one such message. Nothing shows them.
#pragma once

#include <string>
#include <utility>

#include "engine/widgets/text.h"
#include "ui/floating.h"

namespace dl {

class PopFloating : public Floating {
  DL_COMPONENT(PopFloating, Floating)
};

class PopFloatingUnit : public Component {
 public:
  void SetUnit(std::string content) { contentText_->SetText(std::move(content)); }

 private:
  Ref<Text> contentText_;

  DL_COMPONENT(PopFloatingUnit, Component, contentText_)
};

}  // namespace dl
