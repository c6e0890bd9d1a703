// A frame of the real game in the middle of a move: the work that is ours (update, layout and draw
// list) against drawing it in software. The first should cost at most a tenth of the second.
#include <benchmark/benchmark.h>

#include "app/drive/sandbox.h"
#include "app/drive/steps.h"
#include "battle/battle_manager.h"
#include "engine/backend/offscreen.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/stage.h"

namespace dl {
namespace {

/// Short enough for the move to outlast the benchmark, and long enough to shift the piece.
constexpr double kFrameSeconds = 1e-6;
constexpr int kFrames = 20'000;

/// Three pieces stand on the board, and a fourth has begun to walk.
constexpr char kToTheMove[] = R"(
  pref guide false; tap btnPlay; type namInput Asha; tap btnContinue; server battle 3 4 5 6 1;
  tap 1/btnBegain; tap btnBegin; tap btnRoll; tap btnWay1; tap btnRoll; tap btnWay2; tap btnRoll;
  tap btnWay3; tap btnRoll; tap btnWay4; wait 0.2)";

/// There is one game to a process, so both benchmarks look at the same one.
void ReachTheMove() {
  static const drive::Sandbox sandbox;
  // Never destroyed: the game's singletons are not meant to be torn down at exit.
  static drive::Driver* driver = nullptr;
  if (driver) return;
  driver = new drive::Driver({});
  drive::RunSteps(*driver, kToTheMove);
}

void BattleFrame(benchmark::State& state) {
  ReachTheMove();
  DrawList list;
  for ([[maybe_unused]] auto round : state) {
    Clock::Advance(kFrameSeconds);
    Frame::Step();
    Stage::Paint(list);
  }
  if (!BattleManager::ins().IsPlayPieceAnim) state.SkipWithError("the move is over");
  state.counters["draws"] = list.size();
}
BENCHMARK(BattleFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BattleRaster(benchmark::State& state) {
  ReachTheMove();
  DrawList list;
  Stage::Paint(list);
  const Vec2 size = Scene::ScreenSize();
  backend::Offscreen target(static_cast<int>(size.x), static_cast<int>(size.y));
  // The first drawing fills the texture cache.
  target.Draw(list, kWhite);
  for ([[maybe_unused]] auto round : state) target.Draw(list, kWhite);
}
BENCHMARK(BattleRaster)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dl
