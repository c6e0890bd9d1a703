/// The wait overlay of a blocking request. It is seen only after a second, so that a quick reply
/// flashes nothing on the screen.
#pragma once

#include <string>

#include "ui/floatings/block_floating.h"

namespace dl {

class LocalizationText;

class NetworkBlockFloating : public BlockFloating {
 public:
  /// The text under the spinner, until it is set again. Empty brings the usual one back.
  void Set(const std::string& text);

  void OnCreate() override;
  void OnActive() override;

 private:
  Ref<LocalizationText> text_;

  DL_COMPONENT(NetworkBlockFloating, BlockFloating)
};

}  // namespace dl
