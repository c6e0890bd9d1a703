/// The real canvas and templates, worked by real touches.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "data/components.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "engine/widgets/text.h"
#include "support/frames.h"
#include "ui/components.h"
#include "ui/ui_engine.h"

namespace dl::test {

class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    RegisterDataComponents();
    RegisterUiComponents();
  }

  static UIEngine& Ui() { return UIEngine::Stuff(); }

  /// The active object of that name. Throws when there is none.
  static SceneObject& Part(std::string_view name) { return *Ref<SceneObject>(Scene::Find(name)); }
  static std::string TextOf(std::string_view name) { return Part(name).Require<Text>().GetText(); }

  /// Taps where the object is, once it has popped in, whatever may lie over it.
  static void Tap(std::string_view name) {
    RunSeconds(0.3);
    const Vec2 point = Part(name).WorldRect().Center();
    Input::Press(point);
    RunFrames();
    Input::Release(point);
    RunFrames();
  }
};

}  // namespace dl::test
