/// The player's coins, coupons and other goods. Every count comes from the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/tables/item_ids.h"
#include "foundation/collections/ordered_map.h"

namespace dl {

struct ActCache;
struct RoleData;

/// One instance of an item.
struct ItemInfo {
  int id = 0;       ///< Key of the row in "item".
  std::string _id;  ///< Of this instance.
  std::string uid;  ///< The owner.
  int val = 0;      ///< The count.
  int bag = 0;
  std::int64_t ums = 0;  ///< When a ticket last regenerated, in milliseconds since 1970-01-01 UTC.
};
BOOST_DESCRIBE_STRUCT(ItemInfo, (), (id, _id, uid, val, bag, ums))

class ItemManager {
 public:
  void Init(const std::vector<ItemInfo>& items);
  void Clean() { instanceIdDic.clear(); }

  /// Of the item's first instance; 0 when the player has none.
  int GetItemCount(int id) const;
  int Coin() const { return GetItemCount(ItemIds::kCoin); }
  /// The coupons.
  int Card() const { return GetItemCount(ItemIds::kCoupon); }
  int SCoin() const { return GetItemCount(ItemIds::kSCoin); }

  /// Applies a change record of the kind "item". An unknown operation is skipped.
  void Update(const ActCache& meta);
  /// Stores the record's result. An instance that runs out goes, unless it is a ticket.
  void UpdateItem(const ActCache& meta);
  /// Replaces the instance of the same `_id`, or adds this one.
  void Insert(const ItemInfo& item) { instanceIdDic.insert_or_assign(item._id, item); }

  /// The ticket's first instance, with what has regenerated since added to it; null when there is
  /// none. The pointer lasts until the next change.
  const ItemInfo* GetPower(int id, const RoleData& userData);

  OrderedMap<std::string, ItemInfo> instanceIdDic;
};

}  // namespace dl
