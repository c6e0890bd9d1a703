/*
 * Checks a single store cell, taken from the real recharge page. `Show` gives the same cell new
 * entries, as a scrolling list does when it reuses cells, and the tests read back its picture and
 * price. Pictures of some goods come from a file host, so they can arrive after the cell has
 * changed.
 */
#include "lobby/shop/store_item.h"

#include <gtest/gtest.h>

#include "engine/resources.h"
#include "engine/templates/template.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shop/components.h"
#include "net/remote/remote_res.h"
#include "ui/list/ui_loop_list.h"

namespace dl {
namespace {

constexpr int kMug = 3;
constexpr int kHeadphones = 7;  // Its picture is on the file host.

class StoreCell : public test::LobbyFixture {
 protected:
  StoreCell() {
    RegisterShopComponents();
    SceneObject& tab = Template::Load("Unit/RechargeUnit").Instantiate();
    UILoopList& list = *tab.GetComponentsInChildren<UILoopList>().at(0);
    list.Data(std::vector<StoreItemData>{{.id = kMug}});
    root = list.Cells().at(0)->Object();
  }

  void Show(StoreItemData entry) const {
    root->Require<StoreItem>().Data(ListEntry(std::make_shared<const StoreItemData>(entry)));
  }
  Sprite Icon() const { return Part("icon").Require<Image>().GetSprite(); }
};

TEST_F(StoreCell, ALatePictureNeverLandsOnACellThatHasMovedOn) {
  test::TestServer host;
  host.On("*", Resources::LoadFile("LocalServer/goods_headphones.png").value());
  RemoteRes::Stuff().SetRemoteResDir(host.Url());
  // The picture to compare with later, taken while the cell shows the mug.
  const Sprite mug = Icon();

  Show({.id = kHeadphones});
  Show({.id = kMug});
  test::RunSeconds(1);
  // Shows that the headphones were really fetched, without which an unchanged icon would prove
  // nothing.
  EXPECT_EQ(host.Requests().size(), 1U);
  EXPECT_EQ(Icon(), mug);

  Show({.id = kHeadphones});
  // No frame has run since `Show`, so the picture was already at hand from the first fetch.
  EXPECT_NE(Icon(), mug);
}

TEST_F(StoreCell, GoldIsPricedInMoney) {
  Show({StoreType::GoldStore, 2});
  EXPECT_EQ(TextOf("textPrice") + " " + TextOf("textMoney"), "50 INR");
  EXPECT_FALSE(Part("imgTicke").ActiveSelf());
}

}  // namespace
}  // namespace dl
