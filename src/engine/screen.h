/// Putting the scene before the player, or into a picture.
#pragma once

#include "engine/graphics/bitmap.h"

namespace dl {

namespace backend {
class Window;
}

namespace Screen {

/// Runs frames until the window is closed. A frame in which nothing changed draws nothing, and
/// between frames the loop sleeps.
void Run(backend::Window& window);

/// The scene as it is now, drawn in software at the screen's size.
Bitmap Capture();

/// Whether the device may dim its screen while the game is left alone. At first it may.
void SetSleepAllowed(bool allowed);

}  // namespace Screen
}  // namespace dl
