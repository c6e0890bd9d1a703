/// The button of one of the carnival's seven days.
#pragma once

#include "engine/component.h"

namespace dl {

class ActCarnivalPage;
class Text;

class ActCarnivalDayUnit : public Component {
 public:
  /// Days after `openDay` are locked. The unit is left unselected.
  void Init(int day, int openDay, ActCarnivalPage& page);
  void SetSelected(bool selected);

  int Day() const { return day_; }

 private:
  bool IsLocked() const { return day_ > openDay_; }
  void OnClick();

  Ref<Text> textDay_;
  Ref<Text> textDaySelect_;
  Ref<SceneObject> nodeLock_;
  Ref<SceneObject> nodeSelect_;
  OptionalRef<SceneObject> nodeHD_;  ///< The red dot.

  int day_ = 0;
  int openDay_ = 0;
  Ref<ActCarnivalPage> page_;

  DL_COMPONENT(ActCarnivalDayUnit, Component, textDay_, textDaySelect_, nodeLock_, nodeSelect_,
               nodeHD_, OnClick)
};

}  // namespace dl
