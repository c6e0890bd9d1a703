/*
 * Checks that saved tables reach a stable form: whatever the input, one read and write gives a
 * file that the next leaves unchanged.
 */
#include <algorithm>

#include "foundation/storage/file_manager.h"
#include "foundation/storage/persistence_manager.h"
#include "fuzz/targets.h"

namespace dl::fuzz {
namespace {

constexpr std::string_view kFileName = "data";
// The length is given because the literal would otherwise end at its first zero.
constexpr std::string_view kNoTables("\0\0\0\0", 4);

std::string ReadAndWrite(std::string_view file) {
  FileManager::WriteBytes(kFileName, file);
  PersistenceManager::Read();
  PersistenceManager::Write();
  return FileManager::ReadBytes(kFileName).value();
}

}  // namespace

void PersistenceFile(std::string_view input) {
  const std::string file = ReadAndWrite(input);
  Require(file.size() <= std::max(input.size(), kNoTables.size()), "reading makes nothing up");
  Require(ReadAndWrite(file) == file, "the tables read back the same");
  // Even a file without tables has four bytes, so there is one to cut.
  Require(ReadAndWrite(file.substr(0, file.size() - 1)) == kNoTables,
          "a file that was cut short leaves no tables");
}

}  // namespace dl::fuzz
