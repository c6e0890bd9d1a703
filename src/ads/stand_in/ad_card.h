/// What the stand-ins show in place of a video: a full-screen card with a short countdown. It is a
/// canvas of its own over the game's, and takes every touch and the back key while it is up.
#pragma once

#include <functional>

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace dl {

class AdCard : public Component {
 public:
  static constexpr int kSeconds = 3;

  struct Listener {
    std::function<void()> completed;  ///< Optional. The countdown has run out.
    std::function<void(bool watched)> closed;
  };

  /// Destroying the card's object takes it down without a word to the listener.
  static AdCard& Open(Listener listener);

 private:
  Routine CountDown();
  void Close();

  Ref<Text> adCountdown_;
  Ref<Slider> adProgress_;
  Ref<SceneObject> adPlaying_;
  Ref<SceneObject> adFinished_;

  Listener listener_;
  bool watched_ = false;

  DL_COMPONENT(AdCard, Component, adCountdown_, adProgress_, adPlaying_, adFinished_, Close)
};

}  // namespace dl
