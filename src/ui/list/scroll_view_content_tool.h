/// Grows a scroll content as other code adds children of one size to it.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/component.h"
#include "engine/geometry.h"

namespace dl {

BOOST_DEFINE_ENUM_CLASS(ScrollBarType, Vertical, Horizontal, HorizontalAndVertical)

class ScrollViewContentTool : public Component {
 protected:
  void Awake() override;
  void Update() override;

 private:
  void Grow();

  ScrollBarType m_barType_ = ScrollBarType::Vertical;
  float m_ContentWidth_ = 0;
  float m_ContentHeight_ = 0;
  Vec2 m_cellSize_;
  Vec2 m_Spacing_;
  int m_tempChildCount_ = 0;

  DL_COMPONENT(ScrollViewContentTool, Component, m_barType_, m_ContentWidth_, m_ContentHeight_,
               m_cellSize_, m_Spacing_)
};

}  // namespace dl
