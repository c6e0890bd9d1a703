#include "foundation/storage/persistence_manager.h"

#include <bit>

#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/type_name.h"
#include "foundation/argument_exceptions.h"
#include "foundation/collections/boxed_value.h"
#include "foundation/storage/binary_stream.h"
#include "foundation/storage/file_manager.h"
#include "platform/data_folder.h"

namespace dl::PersistenceManager {
namespace {

// The file: a count of tables; for each, its name and a count of entries; for each entry, its key,
// its type as one byte, and its value.
constexpr std::string_view kFileName = "data";
enum ValueType : std::uint8_t { kString = 1, kInt = 2, kFloat = 3 };

using Tables = OrderedMap<std::string, std::shared_ptr<Table>>;

struct State {
  Tables tables;
};

void LogPath() {
  Log::Info("[PersistenceService]: path: " + DataFolder::Path(kFileName));
}

void WriteValue(BinaryWriter& out, const Table::Value& value) {
  if (const auto* const text = std::get_if<std::string>(&value)) {
    out.WriteByte(kString);
    out.WriteString(*text);
  } else if (const auto* const number = std::get_if<int>(&value)) {
    out.WriteByte(kInt);
    out.WriteInt(*number);
  } else {
    out.WriteByte(kFloat);
    out.WriteInt(std::bit_cast<std::int32_t>(std::get<float>(value)));
  }
}

std::any ReadValue(BinaryReader& in) {
  switch (in.ReadByte()) {
    case kString:
      return in.ReadString();
    case kInt:
      return in.ReadInt();
    case kFloat:
      return std::bit_cast<float>(in.ReadInt());
    default:
      throw Exception("the value has an unknown type");
  }
}

Tables ReadTables(BinaryReader in) {
  Tables tables;
  for (int tablesLeft = in.ReadInt(); tablesLeft > 0; --tablesLeft) {
    const auto table = std::make_shared<Table>();
    tables[in.ReadString()] = table;
    for (int entriesLeft = in.ReadInt(); entriesLeft > 0; --entriesLeft) {
      std::string key = in.ReadString();
      table->Set(std::move(key), ReadValue(in));
    }
  }
  return tables;
}

}  // namespace

std::any Table::Get(std::string_view key, std::any _defaul) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return _defaul;
  return std::visit([](const auto& value) { return std::any(value); }, entry->second);
}

void Table::Set(std::string key, std::any value) {
  value = Boxed::Normalized(std::move(value));
  if (!value.has_value()) throw ArgumentNullException("value");
  if (auto* const text = std::any_cast<std::string>(&value)) {
    entries_[std::move(key)] = std::move(*text);
  } else if (const auto* const whole = std::any_cast<int>(&value)) {
    entries_[std::move(key)] = *whole;
  } else if (const auto* const fraction = std::any_cast<float>(&value)) {
    entries_[std::move(key)] = *fraction;
  } else {
    throw Exception("Table 不支持" + TypeName(value.type()) + "类型的数据");
  }
}

std::shared_ptr<Table> GetTable(std::string name) {
  std::shared_ptr<Table>& table = Immortal<State>().tables[std::move(name)];
  if (!table) table = std::make_shared<Table>();
  return table;
}

void Write() {
  LogPath();
  const Tables& tables = Immortal<State>().tables;
  BinaryWriter out;
  out.WriteInt(static_cast<int>(tables.size()));
  for (const auto& [name, table] : tables) {
    out.WriteString(name);
    out.WriteInt(static_cast<int>(table->Entries().size()));
    for (const auto& [key, value] : table->Entries()) {
      out.WriteString(key);
      WriteValue(out, value);
    }
  }
  FileManager::WriteBytes(kFileName, out.Bytes());
}

void Read() {
  LogPath();
  Tables& tables = Immortal<State>().tables;
  try {
    tables = ReadTables(BinaryReader(FileManager::ReadBytes(kFileName).value_or("")));
  } catch (const Exception&) {
    tables.clear();
  }
}

}  // namespace dl::PersistenceManager
