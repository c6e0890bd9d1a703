#include "foundation/tool_func.h"

#include "engine/log.h"

namespace dl::ToolFunc {

bool InitTransformInfo(Ref<SceneObject> obj, Ref<SceneObject> parent) {
  if (!obj) {
    Log::Error("The obj is null");
    return false;
  }
  obj->SetParent(parent.Get());
  obj->SetLocalPosition({});
  obj->SetRotation(0);
  obj->SetScale(1);
  return true;
}

}  // namespace dl::ToolFunc
