/// Turns a template's elements into live objects, and binds their fields and handlers.
#pragma once

#include <string>

namespace dl {

class SceneObject;
struct TemplateNode;

/// `root` has its styles and includes written out already. `name` serves if it gives none itself.
SceneObject& BuildTree(const TemplateNode& root, std::string name, SceneObject* parent);

}  // namespace dl
