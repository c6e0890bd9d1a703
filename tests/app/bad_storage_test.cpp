/*
 * Starts the game on storage that is damaged, locked or full, and checks that it replaces what can
 * be fetched again and reports what can't. Where a role must exist, `PlayAnEarlierLaunch` leaves
 * one on the disk from another process; the test then spoils the files before it makes its own
 * `DrivenGame`. The complaints expected in the log are taken out and counted.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/game_fixture.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

namespace fs = std::filesystem;

constexpr char kTablesFolder[] = "RemoteRes/RemoteStaticDataLoader/";
constexpr char kCreateAsha[] = "tap btnPlay; type namInput Asha; tap btnContinue; until MainPage";
// Types no name, so it passes only if the role of the earlier launch is found.
constexpr char kFindAsha[] = "tap btnPlay; until MainPage; expect roleName Asha";
constexpr char kHearOfStorage[] =
    "tap btnPlay; expect textInfo Your progress can't be saved*; tap btnOk";

/// Has Asha created by a game in another process, since a process holds only one.
void PlayAnEarlierLaunch() {
  const auto launch = [] {
    DrivenGame().Play(kCreateAsha);
    // Ends the child without static destructors or exit handlers; the game was already destroyed
    // at the end of the line above.
    std::_Exit(0);
  };
  ASSERT_EXIT(launch(), testing::ExitedWithCode(0), "");
}

/// Makes file permissions bind root as well, in this thread and those that it starts.
void GiveUpWritingAnywhere() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  // Version 3 splits the rights into two 32-bit halves. All are read first, so that one effective
  // bit can be cleared and the rest written back as they were.
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
  rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

// On a folder this bit governs creating, removing and renaming the files in it, not writing to
// those already there.
void SetWritable(const std::string& folder, bool writable) {
  const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
  fs::permissions(folder, fs::perms::owner_write, change);
}

std::string CachedTables() {
  const std::string folder = DataFolder::Path(kTablesFolder);
  return folder + Files::List(folder).at(0);
}

TEST(BadStorage, DamagedPreferencesGiveTheDefaultsAndTheSameRole) {
  PlayAnEarlierLaunch();
  Files::Write(DataFolder::Path("preferences.txt"),
               "Language = string.e\nentrace = string.l\nAutoLogin.work = int.1\n"
               "AutoLogin.branch = string.gu%FF\n\xFF\xFE\x01");
  DrivenGame game;
  game.Play("expect btnPlay Play");
  game.Play(kFindAsha);
  EXPECT_EQ(TakeComplaints("preferences.txt is damaged"), 1);
}

TEST(BadStorage, CachedTablesThatWereCutShortAreDownloadedAgain) {
  PlayAnEarlierLaunch();
  const auto size = fs::file_size(CachedTables());
  fs::resize_file(CachedTables(), size / 3);
  DrivenGame().Play(kFindAsha);
  EXPECT_EQ(fs::file_size(CachedTables()), size);
  EXPECT_EQ(TakeComplaints("is downloaded again"), 1);
}

TEST(BadStorage, ADamagedAccountFileIsReportedAndNeverReplaced) {
  PlayAnEarlierLaunch();
  const std::string path = DataFolder::Path("credentials");
  const std::string sound = Files::Read(path).value();
  const std::string damaged = sound.substr(0, sound.size() - 5);
  Files::Write(path, damaged);
  DrivenGame game;
  game.Play("tap btnPlay; expect textInfo Your account can't be opened*is damaged*; tap btnOk");
  // The damaged file stays byte for byte, and once its bytes are put right the running game finds
  // the same account.
  EXPECT_EQ(Files::Read(path), damaged);
  EXPECT_EQ(TakeComplaints("CredentialException"), 1);

  Files::Write(path, sound);
  game.Play(kFindAsha);
}

TEST(BadStorage, AReadOnlyFolderIsReportedAndAReadOnlyCacheIsNoHindrance) {
  PlayAnEarlierLaunch();
  // Has to come before the game starts: root would write regardless of permissions, and threads
  // already running would keep the right.
  GiveUpWritingAnywhere();
  const std::string tables = DataFolder::Path(kTablesFolder);
  Files::Write(tables + "outdated.txt", "");
  SetWritable(tables, false);
  SetWritable(DataFolder::Path(), false);
  DrivenGame game;
  EXPECT_NO_THROW(game.Play(kHearOfStorage));

  // The cache is still locked here, and the login must succeed all the same.
  SetWritable(DataFolder::Path(), true);
  EXPECT_NO_THROW(game.Play(kFindAsha));
  SetWritable(tables, true);
  TakeComplaints("Permission denied");
  EXPECT_EQ(TakeComplaints("storage_failed"), 1);
}

TEST(BadStorage, AFullDiskAtTheFirstLaunchMakesNoGuestUntilThereIsRoom) {
  // Optional, so that `reset` can make room while the game is running.
  std::optional<FullDisk> disk(std::in_place);
  DrivenGame game;
  game.Play(kHearOfStorage);
  // No login was even tried, so the server has no guest whose account couldn't be stored.
  game.Play("server count /login/ 0");
  EXPECT_GT(TakeComplaints("File too large"), 0);

  disk.reset();
  game.Play(kCreateAsha);
}

}  // namespace
}  // namespace dl::test
