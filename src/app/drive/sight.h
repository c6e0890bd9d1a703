/// What the player would see and could touch, for the test driver.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace dl {

class SceneObject;
class Text;

namespace drive {

/// The visible objects with that name or end of a path, from the topmost page down.
std::vector<SceneObject*> FindVisible(std::string_view name);

/// Where a finger would touch the object; none while it is covered, blocked or still fading in.
std::optional<Vec2> TouchPoint(const SceneObject& object);

/// The object's text, or else the visible texts below it joined by blanks. A line break reads "\n".
std::string TextOf(SceneObject& object);

/// The first active text in the tree, or anywhere, that has lost some of itself to an ellipsis, or
/// null.
const Text* FindClippedText(SceneObject& tree);
const Text* FindClippedText();

/// The first visible control whose touch area the edge of the screen cuts below the least touch
/// size, or null. Controls in a scrolling area are left out, since scrolling brings them in.
const SceneObject* FindCutTouchArea();

/// One line to each visible object, indented, with its text.
std::string DescribeVisibleTree();

}  // namespace drive
}  // namespace dl
