/// How a page finds the parts of its template.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene_object.h"

namespace dl::CodeLinkerUtil {

/// The object that the slash-separated child names lead to, active or not; `tran` itself for an
/// empty path. Where there is none it throws, unless `canBeNull` allows a null.
SceneObject* FindByPath(Ref<SceneObject> tran, std::string_view path, bool canBeNull = false);

/// The outermost components below `t`, in drawing order. Inactive branches are skipped.
template <class T>
std::vector<T*> GetComponentsInChildrenNoRescure(const SceneObject& t) {
  std::vector<T*> found;
  for (const auto& child : t.Children()) {
    if (!child->ActiveSelf()) continue;
    if (T* const component = child->GetComponent<T>()) {
      found.push_back(component);
    } else {
      const std::vector<T*> below = GetComponentsInChildrenNoRescure<T>(*child);
      found.insert(found.end(), below.begin(), below.end());
    }
  }
  return found;
}

}  // namespace dl::CodeLinkerUtil
