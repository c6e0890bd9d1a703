/// The numbers of the battle just submitted, revealed one after another. Its parameter is the
/// submission's `BattleResultMsg`, which it hands on to the result page.
#pragma once

#include <vector>

#include "battle/battle_records.h"
#include "engine/motion/tween.h"
#include "ui/page.h"

namespace dl {

class Image;
class Text;

/// How many of `marks` progress marks the cleared planes light, when `maxFinish` light them all.
int LitMarks(int clearedPlanes, int maxFinish, int marks);

class BattleScorePage : public Page {
 public:
  void OnNavigatedTo() override;
  bool OnGlobleBack() override;

  /// Goes on to the result, now and then by way of an ad.
  Task<> BtnConinue();

 private:
  void ShowNumbers();
  void Reveal();
  /// These two add to the reveal, at so many seconds from its start.
  template <class Part>
  void FadeIn(float at, Part& part);
  void LightMark(float at, Image& mark);
  void AllowContinue(bool allowed);

  Ref<Text> diceUsedText_;
  Ref<Text> diceunUsedText_;
  Ref<Text> LaunchText_;
  std::vector<Ref<Image>> PlaneFinishImage_;
  Ref<Text> ClearPlane_;
  Ref<CanvasGroup> scoreNameText_;
  Ref<CanvasGroup> timeBounTextName_;
  Ref<CanvasGroup> FinishScoreTextName_;
  Ref<Text> scoreText_;
  Ref<Text> timeBounText_;
  Ref<Text> FinishScoreText_;
  Ref<Text> bestTodayName_;
  Ref<Text> bestTodayScore_;
  Ref<Text> bestAllTimeScoreName_;
  Ref<Text> bestAllTimeScore_;
  Ref<CanvasGroup> btnContinue_;

  BattleResultMsg result_;
  TweenSequence reveal_;
  int finishProcessValue_ = 0;  ///< The marks to light.
  bool isContinue_ = false;     ///< False during the reveal and during the ad.

  DL_COMPONENT(BattleScorePage, Page, diceUsedText_, diceunUsedText_, LaunchText_,
               PlaneFinishImage_, ClearPlane_, scoreNameText_, timeBounTextName_,
               FinishScoreTextName_, scoreText_, timeBounText_, FinishScoreText_, bestTodayName_,
               bestTodayScore_, bestAllTimeScoreName_, bestAllTimeScore_, btnContinue_, BtnConinue)
};

}  // namespace dl
