// Making, loading and editing a role, and looking at the roles of others.
#include <algorithm>

#include "engine/utf8.h"
#include "localserver/commands/groups.h"
#include "localserver/house.h"
#include "platform/url.h"

namespace dl::server {
namespace {

constexpr int kFirstUid = 10'000'001;
constexpr std::size_t kMinNameLength = 2;
constexpr std::size_t kMaxNameLength = 16;

/// What any player may ask about another. The address, above all, is not among them.
constexpr std::string_view kPublicFields[] = {
    "_id", "name", "icon", "union", "lv", "exp", "tm", "tw", "ws", "bs", "couponLv", "couponExp"};

std::string CheckedName(const Call& call) {
  std::string name = call.Text("name");
  const std::size_t length = Utf8::Utf16Length(name);
  Require(length >= kMinNameLength && length <= kMaxNameLength, error::kNameInvalid);
  return name;
}

/// An account has one role: a repeated creation answers with the role that is there.
JsonData CreateRole(Call& call) {
  if (call.player) return call.player->Summary();
  const int uid = kFirstUid + call.database.Value("SELECT COUNT(*) FROM players").GetInt();
  const JsonData role = JsonData::Object({{"_id", std::to_string(uid)},
                                          {"guid", call.guid},
                                          {"sid", kServerId},
                                          {"name", CheckedName(call)},
                                          {"icon", call.Text("icon")},
                                          {"union", call.Row(call.tables.alliance, "union").id},
                                          {"time", call.now},
                                          {"lv", 1},
                                          {"cvip", 1},
                                          {"ws", JsonData::Array({0, 0})}});
  // Not `call.player`, whose changes would go to a client that has nothing to apply them to yet.
  Player player(call.world, {.role = role}, call.now);
  player.GiveAll(call.tables.level[1].item, "level 1");
  player.Save();
  return player.Summary();
}

/// An icon may be the address of one of our pictures, and our port differs from run to run.
void RefreshIconAddress(Call& call) {
  const auto encoded = [](std::string_view url) {
    std::string text = Url::Encode(url);
    std::ranges::replace(text, '%', '*');
    return text;
  };
  const std::string& origin = call.world.origin;
  const std::string icon = call.player->Data().role["icon"].GetString();
  const std::string host = encoded(origin.substr(0, origin.rfind(':') + 1));
  const std::size_t path = icon.find('*', host.size());
  if (!icon.starts_with(host) || path == std::string::npos) return;
  call.player->SetRole("icon", encoded(origin) + icon.substr(path));
}

JsonData SelectRole(Call& call) {
  Require(call.Text("uid") == call.player->Uid(), error::kRoleMissing);
  RefreshIconAddress(call);
  call.player->SetRole("login", call.now);
  return call.player->Data().role;
}

JsonData ListItems(Call& call) {
  return call.player->ItemList();
}

JsonData ListDays(Call& call) {
  return call.player->Data().days;
}

JsonData ListActivities(Call& call) {
  JsonData records = JsonData::Object();
  for (const auto& [id, values] : call.player->Data().activities) {
    records.Set(id, JsonData::Object({{"id", id}, {"val", AsJson(values)}}));
  }
  return records;
}

/// Every role has the mails of the table, dated from its creation.
JsonData ListMails(Call& call) {
  JsonData mails = JsonData::Array();
  for (const auto& mail : call.tables.mail.RowList()) {
    mails.Add(JsonData::Object({{"_id", std::to_string(mail.id)},
                                {"uid", call.player->Uid()},
                                {"title", mail.title},
                                {"content", mail.content},
                                {"time", call.player->Data().role["time"]},
                                {"status", 0}}));
  }
  return mails;
}

/// The name can be changed once.
JsonData EditRole(Call& call) {
  Player& player = *call.player;
  if (call.request.form.contains("name") &&
      call.Text("name") != player.Data().role["name"].GetString()) {
    Require(player.Role("rn") != 1, error::kNameLocked);
    player.SetRole("name", CheckedName(call));
    player.SetRole("rn", 1);
  }
  player.SetRole("icon", call.Text("icon"));
  player.SetRole("union", call.Row(call.tables.alliance, "union").id);
  return kDone;
}

/// The step may go down: an unfinished tutorial begins again at the next login.
JsonData SetTutorialStep(Call& call) {
  Require(call.Number("step") >= 0, error::kBadRequest);
  call.player->SetRole("step", call.Number("step"));
  return kDone;
}

JsonData RoleOf(Call& call, const std::string& uid) {
  if (uid == call.player->Uid()) return call.player->Data().role;
  if (const HousePlayer* house = FindHousePlayer(uid)) {
    return JsonData::Object({{"_id", uid},
                             {"name", house->name},
                             {"icon", std::to_string(house->portrait)},
                             {"union", house->alliance}});
  }
  const std::optional<Player> other = Player::OfUid(call.world, uid, call.now);
  Require(other.has_value(), error::kRoleMissing);
  return other->Data().role;
}

JsonData GetProfile(Call& call) {
  const JsonData role = RoleOf(call, call.Text("uid"));
  JsonData profile = JsonData::Object();
  for (const std::string& field : call.List("key")) {
    if (std::ranges::count(kPublicFields, field) > 0 && role.ContainsKey(field)) {
      profile.Set(field, role[field]);
    }
  }
  return JsonData::Object({{call.Text("uid"), profile}});
}

/// Answers whether the invitation counted. A stale link is no reason to trouble the player.
JsonData AcceptInvitation(Call& call) {
  const std::string uid = call.Text("fUid");
  std::optional<Player> inviter = Player::OfUid(call.world, uid, call.now);
  if (!inviter || uid == call.player->Uid() || !call.player->AcceptInviter(uid)) return 0;
  const int invited = inviter->Role("inviteFriend.inviteNum") + 1;
  inviter->SetRole("inviteFriend", JsonData::Object({{"inviteNum", invited}, {"getGiftNum", 0}}));
  inviter->Save();
  return 1;
}

}  // namespace

Commands RoleCommands() {
  return {{"/role/create/", Access::Account, CreateRole},
          {"/role/select/", Access::Role, SelectRole},
          {"/getter/data/item", Access::Role, ListItems},
          {"/getter/data/daily", Access::Role, ListDays},
          {"/getter/data/active", Access::Role, ListActivities},
          {"/public/mail/getter", Access::Role, ListMails},
          {"/role/rename/rename", Access::Role, EditRole},
          {"/role/step/", Access::Role, SetTutorialStep},
          {"/getter/role/simple", Access::Role, GetProfile},
          {"/invite/inviteFriend", Access::Role, AcceptInvitation}};
}

}  // namespace dl::server
