/// The game's window: it feeds `Input` and the screen size, and shows draw lists.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/exception.h"
#include "engine/graphics/draw_list.h"

namespace dl::backend {

class NoDisplayException : public Exception {
 public:
  using Exception::Exception;
};

class Window {
 public:
  /// As large as fits the desktop, in the proportions of the design.
  Window(const std::string& title, const Sprite& icon);
  ~Window();

  /// Sleeps for up to that long, but wakes at the first event, and handles all that are waiting.
  /// False once the player has closed the window.
  bool HandleEvents(double patience);

  void Present(const DrawList& list, Color background);

  /// Where text is being typed, for the input method's candidates; none turns text input off.
  void SetTextInputArea(const std::optional<Rect>& area);
  void SetScreenSleepAllowed(bool allowed);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dl::backend
