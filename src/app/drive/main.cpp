/// The test driver: the real game, off screen, played from a script.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "app/drive/script.h"
#include "app/drive/sight.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log_file.h"

namespace dl::drive {
namespace {

/// Wednesday 2026-03-04, 12:00 on the server's clock.
constexpr std::int64_t kFirstDate = 1'772'596'800'000;

/// The data folder and the clock of one run. A run in the same folder takes the clock up where the
/// last one left it; with no folder given, a temporary one keeps the player's own account safe.
class Sandbox {
 public:
  explicit Sandbox(std::string folder) : temporary_(folder.empty()) {
    if (temporary_) {
      folder = std::filesystem::temp_directory_path() / "dicelane-drive-XXXXXX";
      if (!mkdtemp(folder.data())) throw Exception("cannot create " + folder);
    }
    DataFolder::Set(folder);
    const std::string saved = Files::Read(ClockFile()).value_or("");
    Clock::UseManual(TryParseNumber<std::int64_t>(saved).value_or(kFirstDate));
  }

  ~Sandbox() {
    Guarded([this] {
      if (temporary_) {
        std::filesystem::remove_all(DataFolder::Path());
      } else {
        Files::Write(ClockFile(), std::to_string(Clock::UnixMillis()));
      }
    });
  }

 private:
  static std::string ClockFile() { return DataFolder::Path("driver-clock"); }

  bool temporary_;
};

int Drive(const DriveOptions& options) {
  const Sandbox sandbox(options.game.dataDir);
  LogFile::Open();
  Driver driver(options);
  try {
    driver.RunFrame();
    RunScript(driver, options.script);
    return 0;
  } catch (const StepFailure& failure) {
    fmt::print(stderr, "FAILED {}\n\n{}", failure.what(), DescribeVisibleTree());
    return 1;
  }
}

}  // namespace
}  // namespace dl::drive

int main(int argc, char** argv) {
  try {
    return dl::drive::Drive(dl::ReadDriveOptions(argc, argv));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "The game cannot start: {}\n", failure.what());
    return 1;
  }
}
