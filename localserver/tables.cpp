/*
 * Loads the built-in tables from the StaticData resources into typed members. A missing table
 * throws out of the Tables constructor, so no Tables object exists with a gap. PrizeOfWeek works
 * on the loaded "treasure" rows and gives each calendar week one of them.
 */
#include "localserver/tables.h"

#include "data/tables/row_fields.h"
#include "engine/exception.h"
#include "engine/resources.h"
#include "localserver/calendar.h"

namespace dl::server {
namespace {

template <class TableType>
TableType Load(const std::string& name) {
  return TableType(name, ReadTable(name));
}

}  // namespace

std::string ReadTable(const std::string& name) {
  std::optional<std::string> text = Resources::LoadText("StaticData/" + name);
  if (!text) throw Exception("The table " + name + " is missing");
  return std::move(*text);
}

Tables::Tables()
    : base(Load<decltype(base)>("base")),
      flyBase(Load<decltype(flyBase)>("flyBase")),
      alliance(Load<decltype(alliance)>("alliance")),
      battleTypes(Load<decltype(battleTypes)>("battleTypes")),
      carnivalStep(Load<decltype(carnivalStep)>("carnivalStep")),
      carnivalTask(Load<decltype(carnivalTask)>("carnivalTask")),
      exchangeItems(Load<decltype(exchangeItems)>("exchangeItems")),
      flyDice(Load<decltype(flyDice)>("flyDice")),
      flyPoints(Load<decltype(flyPoints)>("flyPoints")),
      iTypes(Load<decltype(iTypes)>("iTypes")),
      level(Load<decltype(level)>("level")),
      mail(Load<decltype(mail)>("mail")),
      treasure(Load<decltype(treasure)>("treasure")),
      viplevel(Load<decltype(viplevel)>("viplevel")) {}

TreasureRow Tables::PrizeOfWeek(std::int64_t instant) const {
  // The id of the first row is a day number, and its week is week 0 of the rotation.
  const std::int64_t firstWeek = StartOfWeek(InstantOfDay(treasure.GetRowAtIndex(0).id));
  const int weeks = static_cast<int>((StartOfWeek(instant) - firstWeek) / kWeekMillis);
  const int count = treasure.Count();
  // In C++ the remainder of a negative number is negative, so count is added for weeks before the
  // first. With 5 rows, week 7 takes row 2, and week -1 gives -1 + 5 = 4, the last row. The table
  // needs at least one row.
  TreasureRow row = treasure.GetRowAtIndex((weeks % count + count) % count);
  // The row is a copy, so the table keeps its own id.
  row.id = DayNumber(StartOfWeek(instant));
  return row;
}

}  // namespace dl::server
