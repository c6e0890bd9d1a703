/// What the stand-ins' ad objects share: a load that ends in the next frame, one thing on the
/// screen at most, and silence once they are released.
#pragma once

#include <memory>
#include <utility>

#include "ads/stand_in/ad_stand_ins.h"
#include "engine/frame.h"
#include "engine/scene_object.h"

namespace dl::AdStandIns {

template <class Interface, Source kSource>
class StandInAd : public Interface,
                  public std::enable_shared_from_this<StandInAd<Interface, kSource>> {
 protected:
  void Load() {
    Later([this] {
      const Trouble trouble = TroubleOf(kSource);
      isLoaded_ = trouble != Trouble::NoAd && trouble != Trouble::FailsToLoad;
      if (isLoaded_) return this->loaded();
      this->failedToLoad(trouble == Trouble::NoAd ? "the stand-in has no ad"
                                                  : "the stand-in was told to fail");
    });
  }

  bool CanShow() const { return isLoaded_ && TroubleOf(kSource) != Trouble::FailsToShow; }

  void Release() {
    isReleased_ = true;
    isLoaded_ = false;
    if (view_) view_->Destroy();
  }

  /// A callback that keeps this object alive, and does nothing once it is released.
  template <class Action>
  auto WhileHeld(Action action) {
    return [self = this->shared_from_this(), action](auto...) {
      if (!self->isReleased_) action();
    };
  }

  template <class Action>
  void Later(Action action) {
    Frame::Post(WhileHeld(std::move(action)));
  }

  bool isLoaded_ = false;
  Ref<SceneObject> view_;

 private:
  bool isReleased_ = false;
};

}  // namespace dl::AdStandIns
