/*
 * Turns a tree of template elements into live objects in two passes. The first creates the
 * objects, attaches their components and parses plain values, noting each component with its
 * element and type. The second goes through those notes and fills in event handlers and references
 * to parts. They are separate because a path may name an object that is created later than the
 * component that refers to it. The tree is woken only after both, and an exception in either
 * destroys the half-built tree before it reaches the caller.
 */
#include "engine/templates/tree_builder.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/scene_object.h"
#include "engine/strings.h"
#include "engine/templates/component_type.h"
#include "engine/templates/object_attributes.h"
#include "engine/templates/template_node.h"
#include "engine/templates/ui_event.h"

namespace dl {
namespace {

using Kind = ComponentField::Kind;

/// A component that has its values and waits for the rest of the tree, to be bound.
struct Unbound {
  // A reference into the caller's template, which must therefore outlive the builder.
  const TemplateNode& node;
  const ComponentType& type;
  Component& component;
};

bool HasField(const SceneObject& object, std::string_view name) {
  return std::ranges::any_of(object.Components(), [name](const auto& component) {
    return ComponentType::Of(*component)->FindField(name) != nullptr;
  });
}

/// The nearest object at or below `top` with the path's first name, then down the rest of the path.
/// What lies inside a component with a `field` of its own is that component's, and is passed over.
SceneObject* FindBelow(SceneObject& top, std::string_view path, std::string_view field) {
  const std::size_t slash = path.find('/');
  // The search goes breadth first, so the shallowest match wins. The queue grows while it is read,
  // which is why the loop goes by index: an iterator would not survive `push_back`.
  std::vector<SceneObject*> queue{&top};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    SceneObject& object = *queue[i];
    // For "a/b" this compares with "a" and then looks for "b" from there. An "a" without such a
    // "b" does not end the search, since another "a" may follow.
    if (object.Name() == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return &object;
      if (SceneObject* const found = object.Find(path.substr(slash + 1))) return found;
    }
    // `top` is exempt, because it usually carries the very component whose field is being bound.
    // The name was tested before this line, so an object with such a field can itself be the part;
    // only its children are passed over.
    if (i > 0 && HasField(object, field)) continue;
    for (const auto& child : object.Children()) queue.push_back(child.get());
  }
  return nullptr;
}

class TreeBuilder {
 public:
  explicit TreeBuilder(SceneObject& root) : root_(root) {}

  void Build(const TemplateNode& node, SceneObject& object) {
    node.Blame([&] { ApplyObjectAttributes(node, object); });
    AddComponent(node, object);
    for (const TemplateNode& child : node.children) {
      // `<Component>` adds a further component to the same object, while another tag makes a child
      // object with the tag as its first name.
      if (child.tag == "Component") {
        if (!child.children.empty()) child.Fail("<Component> has no children");
        AddComponent(child, object);
      } else {
        Build(child, SceneObject::Create(child.tag, &object));
      }
    }
  }

  void Bind() const {
    for (const Unbound& unbound : unbound_) {
      for (const ComponentField& field : unbound.type.fields) {
        unbound.node.Blame([&] { BindField(unbound, field); });
      }
    }
  }

 private:
  void AddComponent(const TemplateNode& node, SceneObject& object) {
    const std::string* const className = node.Find("class");
    // `class` takes precedence over the tag, so `<Title class="Text">` looks up "Text". Only
    // "Node" may lack a component type, and then gives a bare object.
    const std::string& name = className ? *className : node.tag;
    const ComponentType* const type = ComponentType::Named(name);
    if (!type && name != "Node") node.Fail(fmt::format("there is no component \"{}\"", name));
    Component* const component = type ? &object.Attach(type->create()) : nullptr;

    for (const TemplateNode::Attribute& attribute : node.attributes) {
      if (attribute.name == "class") continue;
      // Attributes of the object were applied by `Build`. On `<Component>` they are not passed
      // over, so there each one must be a field of the component or the build fails.
      if (node.tag != "Component" && IsObjectAttribute(attribute.name)) continue;
      const ComponentField* const field = type ? type->FindField(attribute.name) : nullptr;
      if (!field) node.Fail(fmt::format("{} has no attribute \"{}\"", name, attribute.name));
      // A field without a parser gets nothing here.
      if (field->parse) node.Blame([&] { field->parse(*component, attribute.value); });
    }
    if (type) unbound_.push_back({node, *type, *component});
  }

  void BindField(const Unbound& unbound, const ComponentField& field) const {
    if (field.kind == Kind::Value) return;
    Component& component = unbound.component;
    SceneObject& object = component.Object();
    const std::string* const written = unbound.node.Find(field.name);

    if (field.kind == Kind::Event) {
      // An event that the template leaves out keeps its empty handler, which does nothing when
      // called.
      if (written) field.handler(component) = BoundHandler::Resolve(object, *written);
    } else if (written) {
      // Each word is a path of its own, so "a b/c" binds the field twice, in that order.
      for (const std::string_view path : Words(*written))
        field.bind(component, Named(object, path));
    } else {
      const auto parts = NamedAfter(object, field);
      // Without an attribute the field's own name is the path. Only an optional part may be
      // missing; a list needs at least its first item.
      if (parts.empty() && field.kind != Kind::OptionalPart) {
        throw Exception(fmt::format("{} needs a part named \"{}{}\"", unbound.type.name, field.name,
                                    field.kind == Kind::PartList ? "1" : ""));
      }
      for (SceneObject* const part : parts) field.bind(component, *part);
    }
  }

  /// A part that an attribute names: "." for the object itself, else below it, else anywhere.
  SceneObject& Named(SceneObject& object, std::string_view path) const {
    SceneObject* part = path == "." ? &object : FindBelow(object, path, {});
    // The object's own subtree is searched first, so a part inside it wins over one of the same
    // name elsewhere in the tree.
    if (!part) part = FindBelow(root_, path, {});
    if (!part) throw Exception(fmt::format("there is no part \"{}\"", path));
    return *part;
  }

  /// The part that bears the field's name; for a list, those that bear it with 1, 2, 3 after it.
  static std::vector<SceneObject*> NamedAfter(SceneObject& object, const ComponentField& field) {
    std::vector<SceneObject*> parts;
    const bool isList = field.kind == Kind::PartList;
    // A single part ends the loop once it is found. A list counts on until a number is missing:
    // with "tab1", "tab2" and "tab4" below, a field "tab" gets the first two.
    while (isList || parts.empty()) {
      const std::string name = isList ? field.name + std::to_string(parts.size() + 1) : field.name;
      SceneObject* const part = FindBelow(object, name, field.name);
      if (!part) break;
      parts.push_back(part);
    }
    return parts;
  }

  SceneObject& root_;
  std::vector<Unbound> unbound_;
};

}  // namespace

SceneObject& BuildTree(const TemplateNode& root, std::string name, SceneObject* parent) {
  SceneObject& object = SceneObject::Create(std::move(name), parent);
  try {
    TreeBuilder builder(object);
    builder.Build(root, object);
    builder.Bind();
  } catch (...) {
    object.Destroy();
    throw;
  }
  // Waking must come after binding, since `Awake` may use bound parts, as the one of `Dropdown`
  // does with its caption.
  object.WakeAll();
  return object;
}

}  // namespace dl
