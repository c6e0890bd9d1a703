/// What creating a role and editing one have in common: a name, a head icon and a union, with a
/// picker for each of the last two. The parts are in "Unit/RoleForm".
#pragma once

#include <string>
#include <vector>

#include "lobby/profile/role_head_icon.h"
#include "net/http/request_form.h"
#include "ui/page.h"

namespace dl {

class Button;
class Image;
class InputField;
class Text;
class UILoopItem;
class UILoopList;

class RoleFormPage : public Page {
 public:
  /// Closes a picker, if one is open.
  bool OnGlobleBack() override;

 protected:
  void Awake() override;

  /// Starts the form afresh. `icon` is a player's icon text, and need not be among `heads`.
  void Fill(const std::string& name, const std::string& icon, int unionId,
            const std::vector<RoleHeadIcon>& heads);
  void SetNameEditable(bool editable);
  void SetPickersEnabled(bool enabled);
  void MarkHead(int position);

  /// Whether the name passes the rules. If not, a dialog tells the player why.
  bool CheckName() const;
  /// The icon text of what is chosen. Without the address of a chosen Facebook picture, it is the
  /// one that the form was filled with.
  std::string ChosenIcon() const;
  /// The fields "name", "icon" and "union".
  RequestForm ToRequest(std::string icon) const;

 private:
  void onSelectHeadClick();
  void onHideHeadClick();
  void onSelectUnionClick();
  void onHideUnionClick();
  void OnExchangeSelectedEventHandler(const UILoopItem& cell);
  void OnSelectedUnionEventHandler(const UILoopItem& cell);

  void selectHeadIcon(const RoleHeadIcon& entry);
  void selectUnionIcon(int unionId);
  Task<> getFbIcon();
  void ShowChosenIcon();

  Ref<Image> icon_;
  Ref<Button> btnSelectHead_;
  Ref<Button> btnHideHead_;
  Ref<SceneObject> goSelectHead_;
  Ref<UILoopList> uiList_;
  Ref<InputField> namInput_;
  Ref<Text> defaultInput_;
  Ref<Image> unionIcon_;
  OptionalRef<Text> unionName_;
  Ref<Button> btnSelectUnion_;
  Ref<Button> btnHideUnion_;
  Ref<SceneObject> goSelectUnion_;
  Ref<UILoopList> unionList_;

  int selectIconId_ = 1;
  int selectUnionId_ = 1;
  std::string fbIconUrl_;
  std::string filledIcon_;

  DL_COMPONENT(RoleFormPage, Page, icon_, btnSelectHead_, btnHideHead_, goSelectHead_, uiList_,
               namInput_, defaultInput_, unionIcon_, unionName_, btnSelectUnion_, btnHideUnion_,
               goSelectUnion_, unionList_)
};

}  // namespace dl
