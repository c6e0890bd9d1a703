/*
 * Draws one cell of the shop list. Show stores the entry, stops what the former entry left
 * running, and lets the store type choose the table that the id is looked up in. Exchange goods
 * bring their own name, tags and pictures, while gold goods get a price and fixed values for the
 * rest.
 */
#include "lobby/shop/store_item.h"

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/shop/goods.h"
#include "net/remote/res_loader.h"

namespace dl {

void StoreItem::Show(const StoreItemData& entry) {
  sid = entry;
  // The list reuses cells, so a picture still loading for the former entry could otherwise land on
  // this one.
  iconLoader_.Cancel();
  exIconLoader_.Cancel();
  // Only exchange goods turn the effect on, so it is cleared before the branch.
  if (goFx_) goFx_->SetActive(false);

  const bool paidInCoupons = sid.storeType == StoreType::ExchangeStore;
  if (paidInCoupons) updateAsExchange(sid.id);
  if (sid.storeType == StoreType::GoldStore) updateAsGold(sid.id);
  imgTicke_->SetShown(paidInCoupons);
  if (textMoney_) textMoney_->SetText(paidInCoupons ? "" : "INR");
}

void StoreItem::updateAsExchange(int id) {
  const ExchangeItemsRow& row = StaticData::Stuff().ExchangeItemsTable()[id];
  if (textName_) textName_->SetText(Localization::Pick(row.moneyTips));
  textPrice_->SetNumber(PriceOf(row.sub));
  // A single piece shows no quantity; a `num` of 3 shows "x 3".
  textNum_->SetText(row.num < 2 ? "" : fmt::format("x {}", row.num));
  ShowIcons(row);
  goHot_->SetActive(row.hotTag == 1);
  goNew_->SetActive(row.newTag == 1);
  if (goFx_) goFx_->SetActive(row.useFx == 1);
}

void StoreItem::updateAsGold(int id) {
  textPrice_->SetNumber(PriceOf(StaticData::Stuff().ShopSimpleTable()[id].sub));
  textNum_->SetText("x 1");
  goHot_->SetActive(false);
  goNew_->SetActive(false);
}

void StoreItem::ShowIcons(const ExchangeItemsRow& row) {
  icon_->SetShown(!row.localIcon.empty() || !row.netIcon.empty());
  // The local icon wins when a row has both, which spares the download.
  if (!row.localIcon.empty()) {
    Log::Info(row.localIcon);
    icon_->SetSprite(ResLoader::loadSprite(Atlas::kShopIcon, row.localIcon));
  } else if (!row.netIcon.empty()) {
    LoadSpriteWapper(iconLoader_, row.netIcon, icon_);
  }

  if (!exIcon_) return;
  exIcon_->SetShown(!row.exIcon.empty());
  if (!row.exIcon.empty()) LoadSpriteWapper(exIconLoader_, row.exIcon, exIcon_);
}

void StoreItem::LoadSpriteWapper(PictureLoader& loader, const std::string& path, Ref<Image> image) {
  // The callback outlives this call, so it captures its own copy of the reference to the image.
  loader.LoadRemote(path, [image](const Sprite& picture) { image->SetSprite(picture); })
      .IgnoreFailure();
}

}  // namespace dl
