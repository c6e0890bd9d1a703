/// A cell of the coupon shop's list.
#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "net/remote/picture_loader.h"
#include "ui/list/ui_loop_item.h"

namespace dl {

class Button;
class Image;
class Text;
struct ExchangeItemsRow;

BOOST_DEFINE_ENUM_CLASS(StoreType, ExchangeStore, GoldStore, ChipStore)

struct StoreItemData {
  StoreType storeType = StoreType::ExchangeStore;
  int id = 0;  ///< Key of the row in "exchangeItems", or for the gold store in "shopSimple".
};

class StoreItem : public UILoopItemOf<StoreItemData> {
 public:
  StoreItemData sid;

 private:
  void Show(const StoreItemData& entry) override;
  void updateAsExchange(int id);
  void updateAsGold(int id);
  void ShowIcons(const ExchangeItemsRow& row);
  /// When the download fails, the image stays as it is.
  static void LoadSpriteWapper(PictureLoader& loader, const std::string& path, Ref<Image> image);

  Ref<Button> btnClick_;
  Ref<Text> textPrice_;
  Ref<Text> textNum_;
  OptionalRef<Text> textName_;
  Ref<SceneObject> goHot_;
  Ref<SceneObject> goNew_;
  Ref<Image> icon_;
  Ref<Image> imgTicke_;
  OptionalRef<Text> textMoney_;
  OptionalRef<Image> exIcon_;
  OptionalRef<SceneObject> goFx_;

  PictureLoader iconLoader_{*this};
  PictureLoader exIconLoader_{*this};

  DL_COMPONENT(StoreItem, UILoopItem, btnClick_, textPrice_, textNum_, textName_, goHot_, goNew_,
               icon_, imgTicke_, textMoney_, exIcon_, goFx_)
};

}  // namespace dl
