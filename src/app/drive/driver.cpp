/*
 * Steps the game in fixed frames on the manual clock and feeds it touches and keys. Waits, taps
 * and drags all come down to RunFrame, which lets transfers finish, advances the clock, steps the
 * scene and then throws if an exception was noted. The log handler leaves that note in unexpected_
 * and keeps the recent text in log_ for HasLogged.
 */
#include "app/drive/driver.h"

#include <algorithm>

#include <fmt/core.h>
#include <malloc.h>

#include "app/drive/sight.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/widgets/input_field.h"
#include "localserver/local_server.h"
#include "platform/browser.h"
#include "platform/http.h"

namespace dl::drive {
namespace {

constexpr double kFrameSeconds = 0.02;

/// Real seconds that a transfer may hold the clock up. One that the local server stalls on purpose
/// needs the clock to run, so that it times out.
constexpr double kHttpPatience = 20;

constexpr std::size_t kMaxLogBytes = 1 << 20;
constexpr int kDragFrames = 10;
constexpr double kDragRest = 0.4;
/// Pixels a frame. A pulsing button counts as still; a page that slides in does not.
constexpr float kStillSpeed = 3;

}  // namespace

Driver::Driver(const DriveOptions& options)
    : strict_(options.strict), pictureDir_(options.pictureDir) {
  // The log handler, the seed and the screen size are set before the game is made, so that its
  // start-up is logged, repeatable and laid out at the right size.
  Log::MessageReceived().Add(*this, &Driver::OnLog);
  Browser::SetOpener([](const std::string& url) { Log::Info("[Browser] " + url); });
  Random::Seed(options.seed);
  Scene::SetScreenSize(options.size);
  game_ = std::make_unique<Game>(options.game, options.seed);
  if (options.faultPercent > 0) Server().SetFaultPercent(options.faultPercent);
}

void Driver::RunFrame() {
  const server::LocalServer* const server = game_->Server();
  Http::WaitForTransfers(kHttpPatience, [server] { return server ? server->StalledCount() : 0; });
  Clock::Advance(kFrameSeconds);
  Frame::Step();
  // OnLog only notes the exception, and the throw waits until the frame is over. The exchange
  // empties the note, so the same message does not fail a later frame as well.
  if (!unexpected_.empty()) throw StepFailure("unexpected " + std::exchange(unexpected_, {}));
}

void Driver::RunSeconds(double seconds) {
  // Half a frame less keeps rounding errors from adding or dropping a frame: 0.2 s ends at 0.19,
  // so the loop goes on at 0.18 and stops at 0.20, after ten frames. Zero seconds run none.
  const double end = Clock::Seconds() + seconds - kFrameSeconds / 2;
  while (Clock::Seconds() < end) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition) {
  // The condition is tested before the first frame and again after each one, ahead of the time
  // limit, so one that comes true on the last frame still counts.
  for (const double end = Clock::Seconds() + kPatience; !condition(); RunFrame()) {
    if (Clock::Seconds() >= end) return false;
  }
  return true;
}

Driver::Target Driver::WaitToTouch(std::string_view name) {
  Ref<SceneObject> target;
  Vec2 point;
  const bool found = RunUntil([&] {
    // Success takes the same object on two tests in a row, less than kStillSpeed apart. The first
    // test has nothing to compare with, so at least one frame runs; a frame in which nothing can
    // be touched starts the comparison afresh.
    const Ref<SceneObject> before = std::exchange(target, nullptr);
    for (SceneObject* const object : FindVisible(name)) {
      const auto touch = TouchPoint(*object);
      if (!touch) continue;
      target = object;
      return (*touch - std::exchange(point, *touch)).Length() < kStillSpeed && target == before;
    }
    return false;
  });
  if (found) return {*target, point};
  throw StepFailure(fmt::format(
      "{} is {}", name, FindVisible(name).empty() ? "not visible" : "covered, blocked or moving"));
}

void Driver::Tap(Vec2 point) {
  if (const Text* const text = strict_ ? FindClippedText() : nullptr) {
    throw StepFailure(fmt::format("{} is clipped: {}", text->Object().Path(), text->GetText()));
  }
  // Press and release both come before the frame, so the finger does not move or rest between
  // them.
  Input::Press(point);
  Input::Release(point);
  RunFrame();
}

void Driver::CheckTouchAreas() const {
  if (const SceneObject* const control = strict_ ? FindCutTouchArea() : nullptr) {
    throw StepFailure(fmt::format("{} has too small a touch area", control->Path()));
  }
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::Press(from);
  // The moves start a tenth of the way along and end exactly at the target, one to a frame.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    RunFrame();
  }
  RunSeconds(kDragRest);
  Input::Release(to);
  RunFrame();
}

void Driver::TypeOver(const std::string& text) {
  const auto* const input = dynamic_cast<const InputField*>(Input::Focus());
  if (!input) return;
  Input::Type({Edit::Kind::End});
  // The size is read once, before the deletions shrink the text.
  for (std::size_t i = input->GetText().size(); i > 0; --i) Input::Type({Edit::Kind::Backspace});
  Input::Type({Edit::Kind::Insert, text});
  Input::Type({Edit::Kind::Enter});
  RunFrame();
}

void Driver::PressBackKey() {
  Input::PressBackKey();
  RunFrame();
}

server::LocalServer& Driver::Server() const {
  if (!game_->Server()) throw StepFailure("this manifest has no local server");
  return *game_->Server();
}

bool Driver::HasLogged(std::string_view text) const {
  return log_.find(text) != std::string::npos;
}

std::size_t Driver::HeapBytes() const {
  // Large blocks, such as the log's, are mapped apart from the heap's arenas.
  const struct mallinfo2 heap = mallinfo2();
  const server::LocalServer* const server = game_->Server();
  const std::size_t inUse = heap.uordblks + heap.hblkhd;
  // The log counts by its capacity, not its length, since that is what it takes from the heap.
  const std::size_t records = log_.capacity() + (server ? server->RecordBytes() : 0);
  // A sanitizer's allocator, for one, keeps its blocks out of glibc's sight.
  if (inUse < records) throw StepFailure("the heap is not glibc's");
  return inUse - records;
}

void Driver::OnLog(const std::string& text, LogType type) {
  // Past 1,048,576 bytes the oldest 524,288 are dropped, so HasLogged can miss early messages in a
  // long run.
  if (log_.size() > kMaxLogBytes) log_.erase(0, kMaxLogBytes / 2);
  log_.append(text).append("\n");
  const auto mentioned = [&text](const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  // Only exceptions in strict mode that contain none of the allowed texts are noted. Of several in
  // one frame, the last is kept.
  if (strict_ && type == LogType::Exception && std::ranges::none_of(allowed_, mentioned)) {
    unexpected_ = text;
  }
}

}  // namespace dl::drive
