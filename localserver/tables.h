/// The server's own copy of the built-in tables that it plays by.
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/key_value_table.h"
#include "data/tables/rows.h"
#include "data/tables/table.h"

namespace dl::server {

/// The table string of a built-in table.
std::string ReadTable(const std::string& name);

class Tables {
 public:
  Tables();

  /// A value of "base", as a whole number.
  int Setting(const char* key) const { return static_cast<int>(base[key]); }

  /// The row of the week that the instant lies in; its `id` is the day number of that Monday. The
  /// built-in rows of "treasure" take turns for ever.
  TreasureRow PrizeOfWeek(std::int64_t instant) const;

  KeyValueTable<float> base;
  KeyValueTable<int> flyBase;
  Table<AllianceRow> alliance;
  Table<BattleTypesRow> battleTypes;
  Table<CarnivalStepRow> carnivalStep;
  Table<CarnivalTaskRow> carnivalTask;
  Table<ExchangeItemsRow> exchangeItems;
  Table<FlyDiceRow> flyDice;
  Table<FlyPointsRow> flyPoints;
  Table<ITypesRow> iTypes;
  Table<LevelRow> level;
  Table<MailRow> mail;
  Table<TreasureRow> treasure;
  Table<ViplevelRow> viplevel;
};

}  // namespace dl::server
