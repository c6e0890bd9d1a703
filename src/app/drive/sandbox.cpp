/*
 * Sets the data folder and starts the manual clock for one run, and settles both at its end. A
 * named folder keeps the clock's time in a file for the next run; a temporary one is deleted with
 * its contents.
 */
#include "app/drive/sandbox.h"

#include <cstdlib>
#include <filesystem>

#include "engine/clock.h"
#include "engine/exception.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace dl::drive {
namespace {

/// Wednesday 2026-03-04, 12:00 on the server's clock.
constexpr std::int64_t kFirstDate = 1'772'596'800'000;

std::string ClockFile() {
  return DataFolder::Path("driver-clock");
}

}  // namespace

Sandbox::Sandbox(std::string folder) : temporary_(folder.empty()) {
  if (temporary_) {
    folder = std::filesystem::temp_directory_path() / "dicelane-drive-XXXXXX";
    // mkdtemp writes the folder's real name over the Xs in place, so the string is right for the
    // lines below.
    if (!mkdtemp(folder.data())) throw Exception("cannot create " + folder);
  }
  DataFolder::Set(folder);
  // A missing file reads as empty text, which is no number, so the clock starts at kFirstDate.
  const std::string saved = Files::Read(ClockFile()).value_or("");
  Clock::UseManual(TryParseNumber<std::int64_t>(saved).value_or(kFirstDate));
}

Sandbox::~Sandbox() {
  Guarded([this] {
    if (temporary_) {
      std::filesystem::remove_all(DataFolder::Path());
    } else {
      Files::Write(ClockFile(), std::to_string(Clock::UnixMillis()));
    }
  });
}

}  // namespace dl::drive
