/*
 * `Awake` anchors the content and gives it its set size; from then on `Update` watches the number
 * of children and calls `Grow` when it changes. The size is worked out from that number and one
 * cell's pitch, not from the children themselves.
 */
#include "ui/list/scroll_view_content_tool.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene_object.h"

namespace dl {

void ScrollViewContentTool::Awake() {
  SceneObject& content = Object();
  // Children already here are taken as fitting the set size, so they cause no growth until the
  // number changes.
  m_tempChildCount_ = content.ChildCount();
  switch (m_barType_) {
    case ScrollBarType::Vertical:
      content.SetAnchors({0, 1}, {1, 1});
      content.SetSizeDelta({0, m_ContentHeight_});
      if (m_ContentHeight_ == 0) Log::Error("请设置Content的Height!!");
      break;
    case ScrollBarType::Horizontal:
      content.SetAnchors({0, 0}, {0, 1});
      content.SetSizeDelta({m_ContentWidth_, 0});
      if (m_ContentWidth_ == 0) Log::Error("请设置Content的Width!!");
      break;
    case ScrollBarType::HorizontalAndVertical:
      content.SetAnchors({0, 0}, {1, 1});
      content.SetSizeDelta({});
      if (m_ContentWidth_ == 0 || m_ContentHeight_ == 0)
        Log::Error("请设置Content的Width和Height!!");
      break;
  }
}

void ScrollViewContentTool::Update() {
  if (Object().ChildCount() == m_tempChildCount_) return;
  m_tempChildCount_ = Object().ChildCount();

  // The third parent is whatever holds the scroll area, and says which list this is.
  const SceneObject* owner = &Object();
  // Stops early at the root if there are fewer than three parents.
  for (int i = 0; i < 3 && owner->Parent(); ++i) owner = owner->Parent();
  Log::Info(owner->Name() + std::to_string(m_tempChildCount_));
  Grow();
}

void ScrollViewContentTool::Grow() {
  const auto count = static_cast<float>(m_tempChildCount_);
  const Vec2 pitch = m_cellSize_ + m_Spacing_;
  switch (m_barType_) {
    case ScrollBarType::Vertical:
      // Cells of 100 with a spacing of 10 need 1320 for 12 children, which replaces a set height
      // of 1000.
      if (pitch.y * count > m_ContentHeight_) Object().SetSizeDelta({0, pitch.y * count});
      break;
    case ScrollBarType::Horizontal:
      if (pitch.x * count > m_ContentWidth_) Object().SetSizeDelta({pitch.x * count, 0});
      break;
    case ScrollBarType::HorizontalAndVertical: {
      // Rows as wide as the set width, and as many of them as the children need.
      const float perRow = std::max(std::floor(m_ContentWidth_ / std::max(pitch.x, 1.0F)), 1.0F);
      const float height = std::ceil(count / perRow) * pitch.y;
      // The anchors stretch both ways here, so a size delta would count from the parent's size;
      // the full size is set instead.
      Object().SetSize({m_ContentWidth_, std::max(height, m_ContentHeight_)});
      break;
    }
  }
}

}  // namespace dl
