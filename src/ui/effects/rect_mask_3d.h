/// Clipping by number instead of by ancestry: a `RectItem3D` shows only inside the `RectMask3D`
/// that has its id, wherever in the scene that is.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/widgets/rect_mask.h"

namespace dl {

/// It also clips its own children, as any rectangle mask does.
class RectMask3D : public RectMask {
 public:
  /// The active mask with that id, or null. Of several, the one enabled last.
  static const RectMask3D* WithId(int id);

  int id() const { return m_ID; }
  void SetId(int id) { Scene::Change(m_ID, id); }

  /// Fits the child "Mask3D", a unit square that marks the area, to the rectangle.
  void Refresh();
  /// The area, on the screen.
  Rect Area() const { return m_Mask3D->WorldRect(); }

  void LayOut() override { Refresh(); }

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<SceneObject> m_Mask3D;
  int m_ID = 1;

  DL_COMPONENT(RectMask3D, RectMask, m_ID)
};

enum class MaskType {
  Equal = 3,   ///< Seen inside the mask with the same id, and nowhere when there is none.
  Always = 8,  ///< Not clipped.
};
BOOST_DESCRIBE_ENUM(MaskType, Equal, Always)

/// Holds for its object and everything below it.
class RectItem3D : public Widget {
 public:
  MaskType type() const { return m_Type; }
  void SetType(MaskType type) { Scene::Change(m_Type, type); }

  /// Shows a change of `m_ID`.
  void Refresh() const { Scene::Invalidate(*this); }

  void Affect(Painter& painter) const override;

  int m_ID = 1;

 private:
  MaskType m_Type = MaskType::Always;

  DL_COMPONENT(RectItem3D, Widget, m_ID, m_Type)
};

}  // namespace dl
