/*
 * Fills the booster page each time it is navigated to. The state line shows the level in the
 * player record, while the badges and the progress bar follow from the coupons held now, so the
 * two can differ. Progression supplies the rules, and ShowBadge paints a level in its ladder
 * colour.
 */
#include "lobby/profile/coupon_level_page.h"

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/profile/progression.h"
#include "net/clock/server_time.h"
#include "shell/player/game_info.h"

namespace dl {

void CouponLevelPage::OnNavigatedTo() {
  const GameInfo& game = GameInfo::Stuff();
  textCurLv_->SetText(Localization::Format("STATE: {0}X Booster", game.Role().cvip));
  const DateTime expiry = Progression::BoosterExpiry(ServerTime::Now());
  textExpirationInfo_->SetText(
      Localization::Format("EXPIRATION DATE: {0}", expiry.ToShortDateString()));

  const auto& ladder = StaticData::Stuff().ViplevelTable();
  // The page must have a label for every row of the table, or at() fails.
  for (int row = 0; row < ladder.Count(); ++row) {
    textLvCoupons_.at(row)->SetNumber(ladder.GetRowAtIndex(row).coupon);
  }

  const int coupons = game.itemManager.Card();
  const int level = Progression::CouponLevelFor(coupons);
  const auto climb = Progression::ToNextCouponLevel(level, coupons, ladder.Count());
  ArrangeLevels(*currentMaxLvNode_, *currentNextLvNode_, climb.has_value());
  topLvHint_->SetActive(!climb);
  ShowBadge(level, *textNewLv_, curLvBk_);
  // At the top level the next-level node is hidden, and there is no climb to read.
  if (!climb) return;
  ShowBadge(level + 1, *textNextNewLv_, nextLvBk_);
  imgNextNewLvProc_->SetFillAmount(climb->share);
  textNextNewLvTips_->SetText(Localization::Format("AFTER GET{0} COUPON", climb->missing));
}

void CouponLevelPage::ShowBadge(int level, Text& label,
                                const std::vector<Ref<Image>>& images) const {
  label.SetText(fmt::format("{}X", level));
  // Levels count from 1 and the ladder images from 0, so level 1 takes the colour of image 0.
  for (const Ref<Image>& image : images) image->SetColor(imgLvBk_.at(level - 1)->GetColor());
}

}  // namespace dl
