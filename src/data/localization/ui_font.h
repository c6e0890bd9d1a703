/// A font that localized texts can share.
#pragma once

#include <string>

#include "engine/component.h"

namespace dl {

class UIFont : public Component {
 public:
  std::string UseFont;  ///< The name of a font family.

  DL_COMPONENT(UIFont, Component, UseFont)
};

}  // namespace dl
