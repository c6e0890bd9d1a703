/*
 * Checks the layers that keep data on disk: files by relative path, tables saved in one binary
 * file, and text encryption. The persistence tests go through `FileManager` to see or damage the
 * very bytes that `PersistenceManager` writes and reads. `FailureOf` gives the message of a
 * failure, so that a test can tell which check refused the call.
 */
#include <gmock/gmock.h>

#include "engine/resources.h"
#include "foundation/argument_exceptions.h"
#include "foundation/storage/encryption_mgr.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/persistence_manager.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "support/failure.h"

namespace dl {
namespace {

using namespace std::string_literals;
using test::FailureOf;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(FileManager, WritesListsAndDeletesByRelativePath) {
  EXPECT_THAT(FileManager::GetFileList("cache/tables"), IsEmpty());
  EXPECT_EQ(FileManager::WriteBytes("cache/tables/1", "one"),
            DataFolder::Path() + "/cache/tables/1");
  FileManager::WriteBytes("cache/tables/2", "");
  EXPECT_THAT(FileManager::GetFileList("cache/tables"),
              ElementsAre("cache/tables/1", "cache/tables/2"));
  EXPECT_EQ(FileManager::ReadBytes("cache/tables/1"), "one");

  FileManager::Delete("cache/tables/1");
  EXPECT_EQ(FileManager::ReadBytes("cache/tables/1"), std::nullopt);
  EXPECT_TRUE(FileManager::HasFile("cache/tables/2"));
  // Writing no content deletes the file, and the second round shows that deleting a missing file
  // does no harm. Empty content, as above, still makes a file.
  for (int i = 0; i < 2; ++i) FileManager::WriteBytes("cache/tables/2", std::nullopt);
  EXPECT_FALSE(FileManager::HasFile("cache/tables/2"));
}

TEST(FileManager, KeepsInsideTheDataFolder) {
  EXPECT_THROW(FileManager::WriteBytes("cache/../../escaped", "x"), ArgumentException);
  // The `s` suffix keeps the zero byte. The first part is then not equal to "..", yet a system
  // call would stop at the zero and see just that.
  EXPECT_THROW(FileManager::GetFileList("..\0/cache"s), ArgumentException);
  EXPECT_NO_THROW(FileManager::WriteBytes("cache/1..2", "x"));
}

TEST(FileManager, StoresObjects) {
  struct Note : IFilelizable {
    std::string Seriliaze() const override { return text; }
    void Deserilize(std::string_view bytes) override { text = bytes; }
    std::string text = "blank";
  } note;
  note.text = "hello";
  FileManager::Write("note", &note);
  EXPECT_EQ(FileManager::Read<Note>("note").value().text, "hello");
  FileManager::Write("note", nullptr);
  EXPECT_FALSE(FileManager::Read<Note>("note"));
}

/// One table "t" with a text of 130 bytes, the int -2 and the float 1.5.
const std::string kSaved = "\1\0\0\0\1t\3\0\0\0"s + "\1s\1\x82\1" + std::string(130, 'x') +
                           "\1i\2\xFE\xFF\xFF\xFF" + "\1f\3\0\0\xC0\x3F"s;

TEST(Persistence, WritesAndReadsItsFileFormat) {
  auto table = PersistenceManager::GetTable("t");
  table->Set("s", std::string(130, 'x'));
  table->Set("i", -2);
  table->Set("f", 1.5F);
  EXPECT_EQ(FailureOf([&] { table->Set("d", 1.5); }), "Table 不支持double类型的数据");
  PersistenceManager::Write();
  // Numbers are stored low byte first. A text length takes seven bits a byte, and the high bit
  // says that another follows: 130 is 0x82 (2 and the high bit), then 1, as 2 + 1 * 128 = 130.
  EXPECT_EQ(FileManager::ReadBytes("data"), kSaved);

  table->Set("i", "changed");
  PersistenceManager::Read();
  table = PersistenceManager::GetTable("t");
  EXPECT_EQ(std::any_cast<std::string>((*table)["s"]).size(), 130);
  EXPECT_EQ(std::any_cast<int>((*table)["i"]), -2);
  EXPECT_EQ(std::any_cast<float>((*table)["f"]), 1.5F);
  EXPECT_EQ(std::any_cast<int>(table->Get("absent", 4)), 4);
}

TEST(Persistence, ADamagedFileLeavesNoTables) {
  // In turn: the last byte is gone, the text breaks off after 5 of its 130 bytes, the file is
  // empty, an entry has a type that `kSaved` does not use, and a length in which each byte
  // announces another.
  for (const std::string& damaged :
       {kSaved.substr(0, kSaved.size() - 1), kSaved.substr(0, 20), ""s,
        "\1\0\0\0\1t\1\0\0\0\1k\4\0\0\0\0"s, "\1\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF"s}) {
    // Without an old entry, a failed read that kept the former tables would go unnoticed.
    PersistenceManager::GetTable("t")->Set("old", 1);
    FileManager::WriteBytes("data", damaged);
    PersistenceManager::Read();
    EXPECT_THAT(PersistenceManager::GetTable("t")->Entries(), IsEmpty());
  }
}

TEST(Encryption, UsesTheKeyAndVectorOfTheSettings) {
  using namespace EncryptionMgr;
  const std::string key(16, 'k');
  const std::string iv(16, 'v');
  // The text is checked before the key, and the key before the vector, so settings are added one
  // by one to reach each message.
  EXPECT_THAT(FailureOf([] { EncryptStringToBytes(""); }), testing::StartsWith("plainText"));
  EXPECT_THAT(FailureOf([] { EncryptStringToBytes("a"); }), testing::StartsWith("Key"));
  Settings::Override(kKeySetting, key);
  EXPECT_THAT(FailureOf([] { DecryptStringFromBytes("a"); }), testing::StartsWith("IV"));
  Settings::Override(kVectorSetting, iv);

  const std::string cipher = EncryptStringToBytes("पासा");
  EXPECT_EQ(cipher, Crypto::AesCbcEncrypt("पासा", key, iv));
  EXPECT_EQ(DecryptStringFromBytes(cipher), "पासा");
}

TEST(Encryption, ConvertsUnitsAndReadsTheHeadOfAResource) {
  // Each UTF-16 unit gives two bytes, low byte first: U+092A becomes 2A 09. The die below needs
  // two units.
  EXPECT_EQ(EncryptionMgr::GetBytes("aप"), "a\0\x2A\x09"s);
  EXPECT_EQ(EncryptionMgr::GetString(EncryptionMgr::GetBytes("é🎲")), "é🎲");
  Resources::Provide("secret.txt", std::string(2000, 'x'));
  EXPECT_EQ(EncryptionMgr::ReadBytesFromFile("secret").size(), 1024);
}

}  // namespace
}  // namespace dl
