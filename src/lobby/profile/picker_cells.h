/// The cells of the head picker and of the union picker.
#pragma once

#include "data/tables/rows.h"
#include "lobby/profile/role_head_icon.h"
#include "net/remote/picture_loader.h"
#include "ui/list/ui_loop_item.h"

namespace dl {

class Button;
class Image;
class Text;

// A head cell. Show puts up the numbered portrait at once, and for the Facebook entry getFbIcon
// replaces it later.
class RoleCreatItem : public UILoopItemOf<RoleHeadIcon> {
 public:
  void SetSelected(bool selected) override { select_->SetActive(selected); }

 private:
  void Show(const RoleHeadIcon& entry) override;
  // Drops the address if the cell has been given other data during the wait.
  Task<> getFbIcon();

  Ref<Button> btnClick_;
  Ref<Image> icon_;
  Ref<SceneObject> select_;
  // Cancelled at the start of Show, before the new portrait is set.
  PictureLoader picture_{*this};

  DL_COMPONENT(RoleCreatItem, UILoopItem, btnClick_, icon_, select_)
};

// A union cell, which can do without a selection mark and a name label.
class RoleCreatUnionItem : public UILoopItemOf<AllianceRow> {
 public:
  void SetSelected(bool selected) override;

 private:
  void Show(const AllianceRow& row) override;

  Ref<Button> btnClick_;
  Ref<Image> icon_;
  OptionalRef<SceneObject> select_;
  OptionalRef<Text> unionName_;

  DL_COMPONENT(RoleCreatUnionItem, UILoopItem, btnClick_, icon_, select_, unionName_)
};

}  // namespace dl
