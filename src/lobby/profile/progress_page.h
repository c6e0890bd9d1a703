/// What the level page, the level-up popup and the booster page have in common.
#pragma once

#include "ui/page.h"

namespace dl {

class Button;
class Image;
class Text;
struct LevelRow;

/// These pages show the stored player record, whatever their parameter.
class ProgressPage : public Page {
 public:
  void OnCreate() override;

 protected:
  /// The current level stands to the left of the next one, or in the middle when there is none.
  static void ArrangeLevels(SceneObject& current, SceneObject& next, bool hasNext);
  static void ShowFirstReward(const LevelRow& level, Image& picture, Text& amount);

 private:
  void onBackClick();

  Ref<Button> btnBack_;

  DL_COMPONENT(ProgressPage, Page, btnBack_, onBackClick)
};

}  // namespace dl
