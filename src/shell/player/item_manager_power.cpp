// Tickets: the items that grow back with time.

#include <fmt/core.h>

#include "data/json/record_fields.h"
#include "data/tables/row_fields.h"
#include "data/tables/static_data.h"
#include "engine/log.h"
#include "foundation/argument_exceptions.h"
#include "net/clock/server_time.h"
#include "shell/player/item_manager.h"
#include "shell/player/role_data.h"

namespace dl {
namespace {

// Changes the stored item in place. A ticket whose `day` is 1 is filled to `cap` when today is
// later than the date of `ums`; otherwise the count grows by intervals, which need a positive
// first entry in `dot`.
void Regenerate(ItemInfo& item, const TicketRow& ticket, int cap) {
  // Whole dates are compared, not days of the year, so that the refill comes across New Year too.
  const DateTime lastDay = ServerTime::FromMillSecond(item.ums).Date();
  if (ticket.day == 1 && lastDay < ServerTime::Now().Date()) {
    item.val = cap;
    return;
  }

  if (ticket.dot.empty() || ticket.dot.front() <= 0) {
    throw ArgumentOutOfRangeException(fmt::format("ticket {} has no interval", ticket.id));
  }
  // `dot` is in seconds and `ums` in milliseconds, so 300 becomes 300000.
  const std::int64_t interval = ticket.dot.front() * TimeSpan::kMillisPerSecond;
  const std::int64_t due = item.ums + interval;
  const std::int64_t now = ServerTime::Tickets();
  if (due <= 0 || now < due) return;

  const std::int64_t gained = (now - due + interval - 1) / interval;
  const std::int64_t count = item.val + gained;
  if (gained > 0 && count < cap) item.ums = due + gained * interval;
  if (count > cap) item.ums = 0;
  // Narrowed only when it does not exceed `cap`, so a long absence cannot overflow the `int`.
  item.val = count > cap ? cap : static_cast<int>(count);
}

}  // namespace

const ItemInfo* ItemManager::GetPower(int id, const RoleData& userData) {
  StaticData& tables = StaticData::Stuff();
  const TicketRow* const ticket = tables.TicketTable().TryGet(id);
  if (!ticket) {
    Log::Error(fmt::format("Power id is error {}", id));
    return nullptr;
  }
  for (auto& [instanceId, item] : instanceIdDic) {
    if (item.id != id) continue;
    // An `ums` of 0 means that nothing is growing, so the count is returned as stored.
    if (item.ums != 0) {
      // `mv` names the field of the level row that holds the cap, so the cap follows the player's
      // level.
      Regenerate(item, *ticket, GetIntField(tables.LevelTable()[userData.lv], ticket->mv));
    }
    return &item;
  }
  return nullptr;
}

}  // namespace dl
