/// Components with which a template can label the parts of a board. No code reads them.
#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/widgets/text.h"

namespace dl {

class BattleLogic : public Component {
  DL_COMPONENT(BattleLogic, Component)
};

class BattlePlaneWay : public Component {
 public:
  Ref<Text> PlaneFinishText;
  std::vector<Ref<SceneObject>> cell;

 private:
  DL_COMPONENT(BattlePlaneWay, Component, PlaneFinishText, cell)
};

}  // namespace dl
