/// The weekly draw: this week's prize, a ticker of recent winners, and the bet.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lobby/treasure/treasure_records.h"
#include "net/remote/picture_loader.h"
#include "ui/page.h"

namespace dl {

class Button;
class Image;
class Slider;
class Text;
class TopTabBarUnit;
struct TreasureRow;

class CrazyTreasurePage : public Page {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;

  /// Shows the next winner, unless the ticker is stopped.
  void refreshlastCTAnim();
  /// A ticker that keeps its own time, for a template whose clip does not. Nothing starts it.
  Routine refreshlastCT();

 private:
  static constexpr int kTickerStopped = -1;

  Task<> reqCTInfo();
  Task<> LoadDraw();
  void refreshCurCT();
  Routine refreshDate();
  void ShowNextWinner(std::string_view beforeId, std::string_view afterId);

  bool hasBet() const;
  Task<> onBetClick();
  Task<> toBet();

  void onRuleClick();
  void onRecordClick();
  void onBackClick();
  void onCurItemDetailClick() {}
  void onPersonalInfoClick();

  Ref<TopTabBarUnit> topUntil_;
  Ref<Button> btnRule_;
  Ref<Button> btnCurItemDetail_;
  Ref<Button> btnBet_;
  Ref<Button> btnBack_;
  Ref<Button> btnRecords_;
  Ref<Image> btnBetBk_;
  Ref<Text> btnBetText_;
  Ref<SceneObject> goCur_;
  Ref<SceneObject> goNoCT_;
  Ref<SceneObject> goLoadFailed_;
  Ref<SceneObject> goLast_;

  Ref<Text> textLastItemName_;
  Ref<Image> imgLastItemIcon_;
  Ref<Text> textLastCTNum_;
  Ref<Text> textLastWinner_;
  Ref<Text> textLastWinnerID_;

  Ref<Text> textCurRemainTime_;
  Ref<Text> textCurDeadLine_;
  Ref<Text> textCurCTNum_;
  Ref<Text> textCurItemName_;
  Ref<Text> textCurItemDesc_;
  Ref<Image> imgCurItemIcon_;
  Ref<Text> textCurProc_;
  Ref<Slider> sliderProc_;
  Ref<Text> textCurPrice_;

  std::optional<CrazyTreasureData> curCTData_;  ///< None while no draw is running.
  const TreasureRow* curCT_ = nullptr;          ///< Set whenever `curCTData_` is.
  std::vector<CTRecordSubData> records_;        ///< The player's latest bets.
  std::vector<CTWinningData> ctWinningsLst_;
  const TreasureRow* lastCT_ = nullptr;
  int winningsShowIndex_ = kTickerStopped;
  /// The server may go on reporting a period past its deadline, which must not reload again.
  int periodReloadedAtDeadline_ = 0;

  PictureLoader curPicture_{*this};
  PictureLoader lastPicture_{*this};

  DL_COMPONENT(CrazyTreasurePage, Page, topUntil_, btnRule_, btnCurItemDetail_, btnBet_, btnBack_,
               btnRecords_, btnBetBk_, btnBetText_, goCur_, goNoCT_, goLoadFailed_, goLast_,
               textLastItemName_, imgLastItemIcon_, textLastCTNum_, textLastWinner_,
               textLastWinnerID_, textCurRemainTime_, textCurDeadLine_, textCurCTNum_,
               textCurItemName_, textCurItemDesc_, imgCurItemIcon_, textCurProc_, sliderProc_,
               textCurPrice_, onPersonalInfoClick)
};

/// On the ticker, whose clip calls it whenever the last winner has faded out.
class CrazyTreasureAnimEvent : public Component {
 public:
  void winningsEvent() { ctpage->refreshlastCTAnim(); }

  Ref<CrazyTreasurePage> ctpage;

  DL_COMPONENT(CrazyTreasureAnimEvent, Component, winningsEvent)
};

}  // namespace dl
