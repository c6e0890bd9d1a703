/// The tutorial's two screens of rules: how to play, and how to score.
#pragma once

#include <vector>

#include "battle/guide/tutorial_page.h"

namespace dl {

class Text;

class ToBattleGuidePage : public TutorialPage {
 public:
  void onContinueClick();

 protected:
  void Start() override;

 private:
  void ShowScreen(bool first);
  /// The figures come from the tables, so that the lesson stays true when the scoring is tuned.
  void ShowPoints();

  Ref<Button> btnContinue_;
  Ref<SceneObject> goStep1_;
  Ref<SceneObject> goStep2_;
  std::vector<Ref<SceneObject>> quans_;  ///< The rings.
  std::vector<Ref<SceneObject>> fingers_;
  Ref<Text> textFinishPoints_;
  Ref<Text> textLuckPoints_;
  Ref<Text> textComboPoints_;
  Ref<Text> textSixDicePoints_;
  Ref<Text> textSevenDicePoints_;
  Ref<Text> textTimePoints_;

  DL_COMPONENT(ToBattleGuidePage, TutorialPage, btnContinue_, goStep1_, goStep2_, quans_, fingers_,
               textFinishPoints_, textLuckPoints_, textComboPoints_, textSixDicePoints_,
               textSevenDicePoints_, textTimePoints_)
};

}  // namespace dl
