/// The game's design data: one property for each table of table_catalogue.h, built on first use.
///
///     const ItemRow& coins = StaticData::Stuff().ItemTable()[11001];
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/key_value_table.h"
#include "data/tables/rows.h"
#include "data/tables/table.h"
#include "data/tables/table_catalogue.h"
#include "foundation/collections/ordered_map.h"
#include "foundation/stuff_object.h"

namespace dl {

/// A reference to a table or a row stays valid for the whole run. After a reload it goes on
/// showing the old data, and the properties give the new.
class StaticData : public StuffObject<StaticData> {
 public:
#define DL_DECLARE_TABLE(name, Property, Type) const Type& Property();
  DL_STATIC_TABLES(DL_DECLARE_TABLE)
#undef DL_DECLARE_TABLE

  /// Takes every table from the downloaded file for the rest of the run, with no way back to the
  /// built-in ones.
  void SetNetworkZolStaticDataString(std::string_view text);
  /// Has every table built anew on its next use.
  void CleanAllTableObject();

  std::string LoadTableString(const std::string& name);
  static std::string LoadTableStringFromResuources(const std::string& name);
  std::string LoadAndRemoveTableStringFromNetworkDic(const std::string& name);

 private:
  template <class TableType>
  const TableType& BuildOnce(std::string_view name);

  OrderedMap<std::string, const void*> currentTables_;
  /// Owns the replaced tables too. They are small, and a reload happens only at a login.
  std::vector<std::shared_ptr<const void>> builtTables_;
  OrderedMap<std::string, std::string> networkZolTableStringDic_;
  bool isNetowrkModle_ = false;
};

}  // namespace dl
