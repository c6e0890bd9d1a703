/// Touches, the mouse and the keyboard. The window, or a test, reports what happened; it is handed
/// to the widgets at the start of the next frame. Positions are screen pixels, y up.
#pragma once

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/widgets/widget.h"

namespace dl::Input {

void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void Wheel(Vec2 position, float notchesUp);
void Type(Edit edit);
void PressBackKey();

/// Whether the back key went down in this frame.
bool BackKeyDown();
/// For what covers the whole game: while this has a listener, the back key raises it instead.
Event<>& BackKeyCapture();

/// The widget that the keyboard goes to, or null. A press anywhere else takes the focus away.
Widget* Focus();
void SetFocus(Widget* widget);

/// For the frame loop.
void Dispatch();

}  // namespace dl::Input
