/*
 * Enabled masks enter a shared list, and an item looks its mask up there by id each time it
 * affects the painter. The lookup and the clip are not stored, so a mask that comes or goes counts
 * from the next painting.
 */
#include "ui/effects/rect_mask_3d.h"

#include <algorithm>
#include <vector>

#include "engine/immortal.h"

namespace dl {
namespace {

constexpr const char* kAreaName = "Mask3D";

struct State {
  std::vector<const RectMask3D*> activeMasks;
};

}  // namespace

const RectMask3D* RectMask3D::WithId(int id) {
  const auto& masks = Immortal<State>().activeMasks;
  // Masks are appended as they are enabled, so searching from the back finds the latest.
  const auto found = std::ranges::find(masks.rbegin(), masks.rend(), id, &RectMask3D::id);
  return found == masks.rend() ? nullptr : *found;
}

void RectMask3D::Refresh() {
  // The copy of a live mask brings the child along.
  if (!m_Mask3D) m_Mask3D = Object().Find(kAreaName);
  if (!m_Mask3D) m_Mask3D = SceneObject::Create(kAreaName, &Object());
  m_Mask3D->SetPlacement({.sizeDelta = {1, 1}, .scale = Object().Size()});
}

void RectMask3D::OnEnable() {
  Immortal<State>().activeMasks.push_back(this);
}

void RectMask3D::OnDisable() {
  // The list holds bare pointers, so a mask has to leave it before it is destroyed.
  std::erase(Immortal<State>().activeMasks, this);
}

void RectItem3D::Affect(Painter& painter) const {
  if (m_Type == MaskType::Always) return;
  const RectMask3D* const mask = RectMask3D::WithId(m_ID);
  // Intersecting keeps the clips set further up in force.
  painter.clip = mask ? painter.clip.Intersection(mask->Area()) : Rect{};
}

}  // namespace dl
