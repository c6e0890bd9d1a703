/// The bar with the player's portrait, union, name, coins and coupons: "Unit/TopTabBarUnit". The
/// page that includes it says when to refresh it.
#pragma once

#include "engine/component.h"

namespace dl {

class Image;
class Text;

class TopTabBarUnit : public Component {
 public:
  void RefreshUnit();
  /// Only the two counts.
  void RefreshValue();

 private:
  Ref<Image> headIcon_;
  Ref<Text> roleName_;
  Ref<Image> unionIcon_;
  Ref<Text> coinValue_;
  Ref<Text> cardValue_;

  DL_COMPONENT(TopTabBarUnit, Component, headIcon_, roleName_, unionIcon_, coinValue_, cardValue_)
};

}  // namespace dl
