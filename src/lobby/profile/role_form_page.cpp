/*
 * Holds the choices of a role form and keeps its widgets in step with them. Fill resets
 * everything, and the two lists report later picks through their selection handlers. Both paths
 * end in selectHeadIcon or selectUnionIcon, which record the choice, update the preview and close
 * the picker. ChosenIcon turns the head choice into icon text for the preview and for the pages
 * that send the form, while ToRequest gathers the fields.
 */
#include "lobby/profile/role_form_page.h"

#include <algorithm>
#include <utility>

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "foundation/parse.h"
#include "lobby/profile/role_name.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/list/ui_loop_list.h"
#include "ui/pictures.h"

namespace dl {
namespace {

void SwitchPicker(SceneObject& picker, bool open) {
  AudioManager::PlaySe(Sounds::kUiClick);
  picker.SetActive(open);
}

/// Shows the rows, with the one of that id marked if there is one.
template <class Row>
void Offer(UILoopList& list, const std::vector<Row>& rows, int Row::*id, int chosen) {
  list.Data(rows);
  // Without a match this is rows.size(), one past the last row.
  list.SetSelectedIndex(static_cast<int>(std::ranges::find(rows, chosen, id) - rows.begin()));
}

}  // namespace

void RoleFormPage::Awake() {
  btnSelectHead_->onClick.Add(*this, &RoleFormPage::onSelectHeadClick);
  btnHideHead_->onClick.Add(*this, &RoleFormPage::onHideHeadClick);
  btnSelectUnion_->onClick.Add(*this, &RoleFormPage::onSelectUnionClick);
  btnHideUnion_->onClick.Add(*this, &RoleFormPage::onHideUnionClick);
  uiList_->onSelectedEvent = [this](UILoopItem& cell) { OnExchangeSelectedEventHandler(cell); };
  unionList_->onSelectedEvent = [this](UILoopItem& cell) { OnSelectedUnionEventHandler(cell); };
}

bool RoleFormPage::OnGlobleBack() {
  // Read before the pickers are hidden, since afterwards both would be inactive.
  const bool picking = goSelectHead_->ActiveSelf() || goSelectUnion_->ActiveSelf();
  goSelectHead_->SetActive(false);
  goSelectUnion_->SetActive(false);
  return picking;
}

void RoleFormPage::Fill(const std::string& name, const std::string& icon, int unionId,
                        const std::vector<RoleHeadIcon>& heads) {
  defaultInput_->SetText(name);
  namInput_->SetText(name);

  // Kept so that ChosenIcon has something to return while no Facebook address is known.
  filledIcon_ = icon;
  // An address fetched for an earlier filling must not take precedence over the new icon.
  fbIconUrl_.clear();
  // "3" selects portrait 3. A picture address, or text that is not a number, selects the Facebook
  // entry.
  selectIconId_ = IsPictureAddress(icon) ? RoleHeadIcon::kFacebook
                                         : TryParseInt(icon).value_or(RoleHeadIcon::kFacebook);
  // Needed even though selectHeadIcon shows the icon too, because that call is skipped when the
  // icon is not among the heads.
  ShowChosenIcon();
  Offer(*uiList_, heads, &RoleHeadIcon::index, selectIconId_);
  // For a marked Facebook entry this also starts fetching the picture address.
  if (const ListEntry marked = uiList_->GetSelectedData())
    selectHeadIcon(marked.As<RoleHeadIcon>());

  Offer(*unionList_, StaticData::Stuff().AllianceTable().RowList(), &AllianceRow::id, unionId);
  selectUnionIcon(unionId);
}

void RoleFormPage::SetNameEditable(bool editable) {
  namInput_->SetInteractable(editable);
}

void RoleFormPage::SetPickersEnabled(bool enabled) {
  btnSelectHead_->SetInteractable(enabled);
  btnSelectUnion_->SetInteractable(enabled);
}

void RoleFormPage::MarkHead(int position) {
  uiList_->SetSelectedIndex(position);
}

bool RoleFormPage::CheckName() const {
  // The refusal is a localization key, and an empty one means that the name is accepted.
  const std::string_view refusal = RoleName::Refusal(namInput_->GetText());
  if (refusal.empty()) return true;
  Util::Dialog(DialogStyle::DS_ConfirmOnly, "", Localization::Get(refusal));
  return false;
}

std::string RoleFormPage::ChosenIcon() const {
  if (selectIconId_ != RoleHeadIcon::kFacebook) return std::to_string(selectIconId_);
  // A fetched address is encoded here, while the filled icon is passed on as it came.
  return fbIconUrl_.empty() ? filledIcon_ : Util::encodeUrl(fbIconUrl_);
}

RequestForm RoleFormPage::ToRequest(std::string icon) const {
  return {{"name", namInput_->GetText()}, {"icon", std::move(icon)}, {"union", selectUnionId_}};
}

void RoleFormPage::onSelectHeadClick() {
  SwitchPicker(*goSelectHead_, true);
}

void RoleFormPage::onHideHeadClick() {
  SwitchPicker(*goSelectHead_, false);
}

void RoleFormPage::onSelectUnionClick() {
  SwitchPicker(*goSelectUnion_, true);
}

void RoleFormPage::onHideUnionClick() {
  SwitchPicker(*goSelectUnion_, false);
}

void RoleFormPage::OnExchangeSelectedEventHandler(const UILoopItem& cell) {
  selectHeadIcon(cell.GetData().As<RoleHeadIcon>());
}

void RoleFormPage::OnSelectedUnionEventHandler(const UILoopItem& cell) {
  selectUnionIcon(cell.GetData().As<AllianceRow>().id);
}

void RoleFormPage::selectHeadIcon(const RoleHeadIcon& entry) {
  // Must precede ShowChosenIcon, which reads the selection through ChosenIcon.
  selectIconId_ = entry.index;
  ShowChosenIcon();
  // Not awaited: the picker closes at once and the preview is refreshed when the address arrives.
  if (entry.index == RoleHeadIcon::kFacebook) getFbIcon();
  // Hidden directly and not through SwitchPicker, which would play a click, also while Fill is
  // running.
  goSelectHead_->SetActive(false);
}

void RoleFormPage::selectUnionIcon(int unionId) {
  selectUnionId_ = unionId;
  unionIcon_->SetSprite(UnionLogo(unionId));
  // The name label is optional, the union's picture is not.
  if (unionName_) unionName_->SetText(UnionName(unionId));
  goSelectUnion_->SetActive(false);
}

Task<> RoleFormPage::getFbIcon() {
  fbIconUrl_ = co_await FacebookPictureAddress();
  // Shows whatever is selected by now. If the player has picked a numbered portrait during the
  // wait, that portrait stays, and the address is kept for a later Facebook choice.
  ShowChosenIcon();
}

void RoleFormPage::ShowChosenIcon() {
  Util::setHeadIcon(*icon_, ChosenIcon());
}

}  // namespace dl
