/// Trees of scene objects described in XML. docs/templates.md has the language.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/exception.h"

namespace dl {

class SceneObject;
struct TemplateNode;

/// A fault in a template. The message begins with its file and line.
class TemplateException : public Exception {
 public:
  using Exception::Exception;
};

/// A parsed template, or none. Copies are cheap.
class Template {
 public:
  Template() = default;

  /// The resource `path` + ".xml"; none when there is no such file.
  static Template Load(std::string_view path);
  /// `path` names it in messages, and its last piece names its instances.
  static Template Parse(std::string_view xml, std::string_view path);

  explicit operator bool() const { return root_ != nullptr; }
  const std::string& Name() const { return name_; }

  /// Builds the tree under `parent` (or at the top level), binds its fields and handlers, and only
  /// then wakes its components. When that fails, nothing of the tree is left.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

 private:
  std::string name_;
  std::shared_ptr<const TemplateNode> root_;
};

/// A copy of a live tree, last under `parent`, as active as the original. It has the registered
/// components with their listed fields; what pointed inside the original points inside the copy.
/// Listeners added by code are not copied.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);

}  // namespace dl
