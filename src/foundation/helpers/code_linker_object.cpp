/*
 * Builds a part's class name by joining the names of its marked ancestors, outermost first,
 * through recursion.
 */
#include "foundation/helpers/code_linker_object.h"

#include <cctype>

#include "engine/scene_object.h"

namespace dl {

CodeLinkerObject* CodeLinkerObject::ParentDesigner() {
  const SceneObject* const parent = Object().Parent();
  // The search starts at the parent, so the object cannot find itself.
  if (!parentDesigner_ && parent)
    parentDesigner_ = parent->GetComponentInParent<CodeLinkerObject>();
  return parentDesigner_.Get();
}

std::string CodeLinkerObject::GetClassName() {
  std::string name = Name();
  // A name of nothing but "$" becomes empty here, which is why the first letter is checked below.
  name.erase(0, name.find_first_not_of('$'));
  name.erase(name.find_last_not_of('$') + 1);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  CodeLinkerObject* const designer = ParentDesigner();
  return designer ? designer->GetClassName() + "_" + name : name;
}

}  // namespace dl
