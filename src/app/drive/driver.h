/// Runs the real game off screen on a manual clock, and works it as a player would.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/exception.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace dl {

class SceneObject;

namespace drive {

class StepFailure : public Exception {
 public:
  using Exception::Exception;
};

class Driver : public Referable {
 public:
  /// How long, in game time, a step waits for what it needs.
  static constexpr double kPatience = 60;

  explicit Driver(const DriveOptions& options);

  /// The clock stands still while an HTTP transfer is under way.
  void RunFrame();
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds; false when patience has run out.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

  struct Target {
    SceneObject& object;
    Vec2 point;
  };
  /// Waits until an object of that name can be touched, and stands still.
  Target WaitToTouch(std::string_view name);

  void Tap(Vec2 point);
  /// In a strict run, fails when the screen's edge cuts a touch area short. A scripted tap asks
  /// once its target stands still; amid a slide, controls may well hang over the edge.
  void CheckTouchAreas() const;
  /// The finger rests before it lifts, so a list does not coast on.
  void Drag(Vec2 from, Vec2 to);
  /// Replaces the text of the input field that has the focus, if one has, through the keyboard.
  void TypeOver(const std::string& text);
  void PressBackKey();

  const std::string& PictureDir() const { return pictureDir_; }
  /// Throws when there is no local server.
  server::LocalServer& Server() const;
  bool HasLogged(std::string_view text) const;
  /// The bytes of the heap in use, less the records that this driver and the local server keep
  /// for the script's sake, which fill up to their bounds over hundreds of duels.
  std::size_t HeapBytes() const;
  /// Lets exceptions that contain the text pass in strict mode.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }
  void SetStrict(bool strict) { strict_ = strict; }

 private:
  void OnLog(const std::string& text, LogType type);

  bool strict_;
  std::string pictureDir_;
  std::vector<std::string> allowed_{"NetworkException:", "SilentException:"};
  std::string unexpected_;
  std::string log_;
  std::unique_ptr<Game> game_;
};

}  // namespace drive
}  // namespace dl
