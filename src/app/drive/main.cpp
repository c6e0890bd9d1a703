/// The test driver: the real game, off screen, played from a script.

#include <cstdio>

#include <fmt/core.h>

#include "app/drive/sandbox.h"
#include "app/drive/script.h"
#include "app/drive/sight.h"
#include "platform/log_file.h"

namespace dl::drive {
namespace {

int Drive(const DriveOptions& options) {
  // Made first and so destroyed last: the data folder and the manual clock are set before the log
  // file and the driver need them.
  const Sandbox sandbox(options.game.dataDir);
  LogFile::Open();
  Driver driver(options);
  // The driver stands outside the try block, so its scene still exists when the handler describes
  // it.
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
