/// Marks an object of a template as a bound part, for tools that generate binding code.
#pragma once

#include <string>

#include "engine/component.h"

namespace dl {

class CodeLinkerObject : public Component {
 public:
  /// The nearest marked ancestor, or null. Once found it is remembered.
  CodeLinkerObject* ParentDesigner();

  /// "Panel_Close" for a part "$close" inside a part "$panel".
  std::string GetClassName();

 private:
  Ref<CodeLinkerObject> parentDesigner_;

  DL_COMPONENT(CodeLinkerObject, Component)
};

}  // namespace dl
