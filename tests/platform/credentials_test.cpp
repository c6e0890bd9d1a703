/*
 * Checks where secrets are kept: in the keyring when it answers, otherwise in a file, and that the
 * choice holds once a secret is stored. `FakeKeyring` can be told to stop answering, and its map
 * and the file are inspected directly, behind the back of `Credentials`. Damage or a lost keyring
 * has to show as an exception, since an empty answer means that no secret is stored.
 */
#include "platform/credentials.h"

#include <filesystem>
#include <map>

#include <gmock/gmock.h>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/full_disk.h"

namespace dl {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FakeKeyring : public Keyring {
 public:
  // `Credentials` becomes the owner, so the reference is good only as long as it keeps this
  // keyring.
  static FakeKeyring& Offer() {
    auto keyring = std::make_unique<FakeKeyring>();
    FakeKeyring& offered = *keyring;
    Credentials::UseKeyring(std::move(keyring));
    return offered;
  }

  std::optional<std::string> Read(const std::string& entry) override {
    // Going through `Reach` makes a silent keyring throw, which is different from answering that
    // there is no such entry.
    if (!Reach().contains(entry)) return std::nullopt;
    return entries[entry];
  }

  void Write(const std::string& entry, const std::string& secret) override {
    Reach()[entry] = secret;
  }

  void Erase(const std::string& entry) override { Reach().erase(entry); }

  bool answers = true;
  std::map<std::string, std::string> entries;

 private:
  std::map<std::string, std::string>& Reach() {
    if (!answers) throw Exception("no answer");
    return entries;
  }
};

std::string FilePath() {
  return DataFolder::Path("credentials");
}

TEST(Credentials, WithoutAnAnsweringKeyringTheyStayInAnOwnerOnlyFile) {
  FakeKeyring& keyring = FakeKeyring::Offer();
  keyring.answers = false;
  EXPECT_EQ(Credentials::Get("guestId"), "");
  // The equals sign and the line break would upset a file that stored its values as plain lines.
  Credentials::Set("guestId", "a = b\n");

  keyring.answers = true;
  // The keyring answers again, but the first secret is already in the file, so this one joins it
  // there.
  Credentials::Set("guest_id", "other");
  EXPECT_THAT(keyring.entries, IsEmpty());
  EXPECT_EQ(Credentials::Get("guestId"), "a = b\n");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(FilePath()).permissions(),
            perms::owner_read | perms::owner_write);

  // Setting an empty secret removes the old one, and its text has to leave the file as well.
  Credentials::Set("guest_id", "");
  EXPECT_EQ(Credentials::Get("guest_id"), "");
  EXPECT_THAT(*Files::Read(FilePath()), Not(HasSubstr("other")));
}

TEST(Credentials, AKeyringThatAnswersKeepsThemOffTheDisk) {
  FakeKeyring& keyring = FakeKeyring::Offer();
  Credentials::Set("guestId", "sesame");
  EXPECT_EQ(Credentials::Get("guestId"), "sesame");
  EXPECT_THAT(*Files::Read(FilePath()), Not(HasSubstr("sesame")));

  Credentials::Set("guestId", "");
  EXPECT_THAT(keyring.entries, IsEmpty());
  EXPECT_EQ(Credentials::Get("guestId"), "");
}

TEST(Credentials, AChosenKeyringThatFailsLaterIsAnErrorAndNotAnEmptyAnswer) {
  FakeKeyring& keyring = FakeKeyring::Offer();
  Credentials::Set("guestId", "sesame");

  keyring.answers = false;
  EXPECT_THROW(Credentials::Get("guestId"), CredentialException);
  EXPECT_THROW(Credentials::Set("guestId", "new"), CredentialException);
  keyring.answers = true;
  EXPECT_EQ(Credentials::Get("guestId"), "sesame");

  // The keyring answers but has lost the entry; that too is an error and not an empty secret.
  keyring.entries.clear();
  EXPECT_THROW(Credentials::Get("guestId"), CredentialException);
  Credentials::UseKeyring(nullptr);
  EXPECT_THROW(Credentials::Get("guestId"), CredentialException);
}

TEST(Credentials, ADamagedFileIsAnErrorAndIsLeftAlone) {
  Credentials::Set("guestId", "sesame");
  const std::string whole = *Files::Read(FilePath());
  std::string altered = whole;
  // The length stays the same, so only a check of the content can notice this.
  altered[altered.find("sesame")] = 'x';

  for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() - 3), altered}) {
    Files::Write(FilePath(), damaged);
    EXPECT_THROW(Credentials::Get("guestId"), CredentialException);
    EXPECT_THROW(Credentials::Set("guestId", "new"), CredentialException);
    // The failed `Set` must not replace the damaged file with a new one.
    EXPECT_EQ(Files::Read(FilePath()), damaged);
  }
}

TEST(Credentials, ASecretThatCannotBeSavedIsNotAccepted) {
  const test::FullDisk disk;
  EXPECT_THROW(Credentials::Set("guestId", "sesame"), IOException);
  // The refused secret is not kept in memory either.
  EXPECT_EQ(Credentials::Get("guestId"), "");
}

}  // namespace
}  // namespace dl
