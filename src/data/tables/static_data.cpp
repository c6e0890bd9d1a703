/*
 * Builds each design table the first time its property is called and hands the same object out
 * afterwards. BuildOnce takes the table's text from LoadTableString, which reads built-in
 * resources until SetNetworkZolStaticDataString has run and the downloaded dictionary from then
 * on. A reload empties only the lookup by name, so the next call of a property builds a new table
 * beside the old one.
 */
#include "data/tables/static_data.h"

#include <fmt/core.h>

#include "data/tables/row_fields.h"
#include "data/tables/table_string.h"
#include "engine/exception.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace dl {

// The text is loaded before anything is stored, so a load that throws leaves no entry under this
// name.
template <class TableType>
const TableType& StaticData::BuildOnce(std::string_view name) {
  if (!currentTables_.contains(name)) {
    const std::string key(name);
    // The shared pointer to const void still destroys a TableType, because make_shared fixed the
    // deleter. When the vector grows it moves pointers, not tables, so the raw pointer kept below
    // stays good.
    builtTables_.push_back(std::make_shared<TableType>(key, LoadTableString(key)));
    currentTables_[key] = builtTables_.back().get();
  }
  // The cast back is right only because the catalogue pairs each name with one type.
  return *static_cast<const TableType*>(currentTables_.at(name));
}

#define DL_DEFINE_TABLE(name, Property, Type) \
  const Type& StaticData::Property() {        \
    return BuildOnce<Type>(name);             \
  }
DL_STATIC_TABLES(DL_DEFINE_TABLE)
#undef DL_DEFINE_TABLE

void StaticData::SetNetworkZolStaticDataString(std::string_view text) {
  isNetowrkModle_ = true;
  CleanAllTableObject();
  networkZolTableStringDic_ = ParseTableFile(text);
}

void StaticData::CleanAllTableObject() {
#define DL_LOG_CLEANING(name, Property, Type) Log::Info("clean table: _" name "Table");
  DL_STATIC_TABLES(DL_LOG_CLEANING)
#undef DL_LOG_CLEANING
  currentTables_.clear();
}

std::string StaticData::LoadTableString(const std::string& name) {
  Log::Info("LoadTableString: " + name);
  return isNetowrkModle_ ? LoadAndRemoveTableStringFromNetworkDic(name)
                         : LoadTableStringFromResuources(name);
}

std::string StaticData::LoadTableStringFromResuources(const std::string& name) {
  Log::Info("LoadTableStringFromResuources: " + name);
  std::optional<std::string> text = Resources::LoadText("StaticData/" + name);
  if (!text) throw Exception(fmt::format("[StaticData]table '{}' has no resource", name));
  return std::move(*text);
}

// Moves the text out and drops its entry, since the built table keeps its own copy of the rows'
// text. A name can thus be taken once per downloaded file.
std::string StaticData::LoadAndRemoveTableStringFromNetworkDic(const std::string& name) {
  if (!networkZolTableStringDic_.contains(name)) {
    throw Exception(
        fmt::format("StaticData in network mod, but table json of '{}' not found", name));
  }
  Log::Info("LoadAndRemoveTableStringFromNetworkDic" + name);
  std::string tableString = std::move(networkZolTableStringDic_.at(name));
  networkZolTableStringDic_.erase(name);
  return tableString;
}

}  // namespace dl
