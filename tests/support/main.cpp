/// The entry of every test program: a manual clock, a fixed seed, a fresh data folder and a
/// watched log.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/task.h"
#include "platform/data_folder.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

/// Wednesday 2026-03-04, 12:00 on the server's clock (04:00 UTC).
constexpr std::int64_t kStartDate = 1'772'596'800'000;

class Surroundings : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Clock::UseManual(kStartDate);
    Random::Seed(1);
    dataFolder_ = std::filesystem::temp_directory_path() / "dicelane-test-XXXXXX";
    if (!mkdtemp(dataFolder_.data())) throw Exception("cannot create " + dataFolder_);
    DataFolder::Set(dataFolder_);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    SettleTasks();
    Log::DeliverQueued();
    FailOnUnclaimedComplaints();
    std::filesystem::remove_all(dataFolder_);
  }

  std::string dataFolder_;
};

}  // namespace
}  // namespace dl::test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  dl::test::WatchLog();
  testing::UnitTest::GetInstance()->listeners().Append(new dl::test::Surroundings());
  return RUN_ALL_TESTS();
}
