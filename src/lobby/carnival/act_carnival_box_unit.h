/// One reward box on the carnival's bar.
#pragma once

#include "engine/component.h"

namespace dl {

class Image;
class Text;
struct CarnivalStepRow;

class ActCarnivalBoxUnit : public Component {
 public:
  /// `score` is the number of claimed tasks.
  void Init(const CarnivalStepRow& box, int score);

 private:
  OptionalRef<Text> textTargetScore_;
  OptionalRef<Text> textAwardNum_;
  Ref<Image> imgAward_;
  Ref<SceneObject> recived_;

  DL_COMPONENT(ActCarnivalBoxUnit, Component, textTargetScore_, textAwardNum_, imgAward_, recived_)
};

}  // namespace dl
