/*
 * Keeps the player's items by instance id and applies the server's results to them. In `Update`,
 * an "insert" stores a whole instance, while "add", "sub" and "set" all go to `UpdateItem`, which
 * writes the result as sent and calculates nothing. An operation on an instance not yet held
 * creates it.
 */
#include "shell/player/item_manager.h"

#include "data/json/json_util.h"
#include "data/json/record_fields.h"
#include "data/tables/static_data.h"
#include "foundation/parse.h"
#include "net/http/net_msg.h"
#include "shell/player/change_operator.h"

namespace dl {
namespace {

constexpr std::string_view kWholeItem = "*";

void StoreResult(ItemInfo& item, const std::string& field, const JsonData& result) {
  // With "*" the result is an object that carries several fields. For a single field, a result of
  // another type, such as a list, is passed over.
  if (field == kWholeItem) {
    for (const auto& [name, value] : result.Members()) SetField(item, name, value);
  } else if (result.IsInt() || result.IsLong() || result.IsString() || result.IsBoolean()) {
    SetField(item, field, result);
  }
}

}  // namespace

void ItemManager::Init(const std::vector<ItemInfo>& items) {
  Clean();
  for (const ItemInfo& item : items) Insert(item);
}

int ItemManager::GetItemCount(int id) const {
  for (const auto& [instanceId, item] : instanceIdDic) {
    if (item.id == id) return item.val;
  }
  return 0;
}

void ItemManager::Update(const ActCache& meta) {
  if (ChangeOperator(meta.t)) {
    UpdateItem(meta);
  } else if (meta.t == kInsertOperation) {
    Insert(JsonUtil::JsonDataToObject<ItemInfo>(meta.r));
  }
}

void ItemManager::UpdateItem(const ActCache& meta) {
  // On a copy, so that a record that fails half-way changes nothing.
  ItemInfo item = instanceIdDic.contains(meta._id)
                      ? instanceIdDic.at(meta._id)
                      : ItemInfo{.id = ParseInt(meta.id), ._id = meta._id, .bag = meta.b};
  StoreResult(item, meta.k, meta.r);
  // A ticket stays at 0 because it grows back in `GetPower`, which needs the instance and its
  // `ums`.
  if (item.val == 0 && !StaticData::Stuff().TicketTable().ContainsKey(meta.id)) {
    instanceIdDic.erase(meta._id);
  } else {
    instanceIdDic.insert_or_assign(meta._id, std::move(item));
  }
}

}  // namespace dl
