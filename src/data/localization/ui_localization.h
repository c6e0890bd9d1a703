/// Keeps the plain `Text` of its own object in the current language.
#pragma once

#include <string>

#include "engine/widgets/text.h"

namespace dl {

class UILocalization : public Component {
 public:
  std::string key;  ///< When empty, the text is left alone.

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Localize();

  Ref<Text> localText_;

  DL_COMPONENT(UILocalization, Component, key)
};

}  // namespace dl
