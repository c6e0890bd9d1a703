/// Gives one lane its colour, so that all four can share a template.
#pragma once

#include <vector>

#include "engine/widgets/panel.h"

namespace dl {

class LaneTint : public Component {
 protected:
  void Awake() override {
    for (const Ref<Panel>& part : parts) {
      part->SetColor(color.WithAlpha(part->Alpha()));
      part->SetOutlineColor(color);
    }
  }

 private:
  Color color;
  std::vector<Ref<Panel>> parts;  ///< Each keeps its own alpha.

  DL_COMPONENT(LaneTint, Component, color, parts)
};

}  // namespace dl
