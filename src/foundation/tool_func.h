/// Placing a newly made object. The rest of `ToolFunc` is under helpers/.
#pragma once

#include "engine/scene_object.h"

namespace dl::ToolFunc {

/// Puts the object on its new parent's pivot, unturned and unscaled. An empty one is logged as an
/// error and gives false.
bool InitTransformInfo(Ref<SceneObject> obj, Ref<SceneObject> parent);

}  // namespace dl::ToolFunc
