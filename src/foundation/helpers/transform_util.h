/// Operations on a whole branch of the scene.
#pragma once

#include "engine/scene_object.h"

namespace dl::TransformUtil {

/// Last child first.
inline void DestroyAllChildren(SceneObject& t) {
  for (int index = t.ChildCount() - 1; index >= 0; --index) {
    // A child's last callbacks may have destroyed its siblings.
    if (index < t.ChildCount()) t.Child(index).Destroy();
  }
}

}  // namespace dl::TransformUtil
