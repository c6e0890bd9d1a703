/*
 * Resolves a child path to an object and turns a failed look-up into an exception naming the path
 * and its starting object, unless null is allowed.
 */
#include "foundation/code_linker_util.h"

#include <fmt/core.h>

namespace dl::CodeLinkerUtil {

SceneObject* FindByPath(Ref<SceneObject> tran, std::string_view path, bool canBeNull) {
  if (!tran) {
    if (canBeNull) return nullptr;
    throw Exception("params tran can't be null");
  }
  SceneObject* const found = path.empty() ? tran.Get() : tran->Find(path);
  if (found || canBeNull) return found;
  throw Exception(fmt::format("path: {} not found in tranform: {}", path, tran->Name()));
}

}  // namespace dl::CodeLinkerUtil
