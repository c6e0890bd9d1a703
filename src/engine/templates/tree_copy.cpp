/*
 * Copies a live tree in two passes. The first makes the objects and their components, and enters
 * each original with its copy in a map; the second copies the fields with the complete map at
 * hand. The copy is woken last, when its fields are filled.
 */
#include <vector>

#include "engine/scene_object.h"
#include "engine/templates/component_type.h"
#include "engine/templates/template.h"

namespace dl {
namespace {

class TreeCopier {
 public:
  SceneObject& CopyObjects(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = SceneObject::Create(original.Name(), parent);
    copy.SetPlacement(original.GetPlacement());
    copy.SetActive(original.ActiveSelf());
    map_.Add(original, copy);
    for (const auto& component : original.Components()) {
      const ComponentType* const type = ComponentType::Of(*component);
      // A component without a described type cannot be created anew, so the copy goes without it.
      if (!type) continue;
      Component& twin = copy.Attach(type->create());
      map_.Add(*component, twin);
      twins_.push_back({*type, *component, twin});
    }
    for (const auto& child : original.Children()) CopyObjects(*child, &copy);
    return copy;
  }

  /// Apart from `CopyObjects`, because a field may point at a part that is copied later.
  void CopyFields() const {
    for (const auto& [type, original, copy] : twins_) {
      for (const ComponentField& field : type.fields) field.copy(original, copy, map_);
    }
  }

 private:
  struct Twins {
    const ComponentType& type;
    const Component& original;
    Component& copy;
  };

  CopyMap map_;
  std::vector<Twins> twins_;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
  // A parent inside the original would receive the copy among the children that `CopyObjects` is
  // still walking.
  if (parent && parent->IsWithin(original)) {
    throw Exception(original.Path() + " cannot be copied into itself");
  }
  TreeCopier copier;
  SceneObject& copy = copier.CopyObjects(original, parent);
  copier.CopyFields();
  copy.WakeAll();
  return copy;
}

}  // namespace dl
