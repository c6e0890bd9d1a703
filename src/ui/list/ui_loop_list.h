/// A list or grid of any length, shown with only as many cells as fill its scroll area. It sits on
/// the scroll content, and moves whole lines of cells from one end to the other as that scrolls.
#pragma once

#include <deque>
#include <functional>

#include <boost/describe/enum.hpp>

#include "engine/scene_object.h"
#include "ui/list/list_entry.h"
#include "ui/list/ui_loop_item.h"

namespace dl {

class ScrollRect;

class UILoopList : public Component {
 public:
  enum class Direction { Horizontal, Vertical };
  BOOST_DESCRIBE_NESTED_ENUM(Direction, Horizontal, Vertical)

  /// Called for every click on a cell whose root is a button, after the cell has been selected.
  std::function<void(UILoopItem&)> onSelectedEvent;

  /// Shows a vector of rows from its start, with nothing selected.
  void Data(ListData data);

  ListEntry GetSelectedData() const { return selectedObject_; }
  /// Selects without the event. An index outside the data does nothing.
  void SetSelectedIndex(int index);
  /// Scrolls a vertical list until the item lies near the bottom edge.
  void SetIndexToBottom(int index);

  /// The cells in use, in display order. Past the end of the data they are hidden.
  const std::deque<Ref<UILoopItem>>& Cells() const { return m_InstantiateItems_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool IsVertical() const { return direction_ == Direction::Vertical; }
  /// From one cell to the next.
  Vec2 CellRect() const;
  /// The size of a line along the scroll axis.
  float CellScale() const { return IsVertical() ? CellRect().y : CellRect().x; }
  /// The cells in a line, and the lines in a page.
  int PageScale() const;
  int PageLines() const;
  int LinesFor(int count) const { return (count + PageScale() - 1) / PageScale(); }
  int InstantiateCount() const;
  /// Rows and columns, in the order of `m_Page`.
  Vec2 getRectByNum(int count) const;
  Vec2 getPosByIndex(int index) const;
  /// The line that the first live cell should show at the present scroll position.
  int WantedFirstLine() const;

  void Reset();
  void setBound(Vec2 bounds);
  void FillViewport();
  void ShiftTo(int firstLine);
  void createItem(int index);
  void removeItem(int liveIndex);
  void moveItemToIndex(int index, UILoopItem& cell);
  void updateItem(int index, UILoopItem& cell);
  void Select(ListEntry entry);
  void OnCellClick(UILoopItem& cell);

  OptionalRef<SceneObject> m_Cell_;     ///< The model of the cells. It has a fixed size.
  OptionalRef<SceneObject> emptyHint_;  ///< Shown while the list is bound to no rows.
  /// Rows and columns of one page. A larger scroll area gets the further lines that it needs.
  Vec2 m_Page_{1, 1};
  Direction direction_ = Direction::Horizontal;
  int m_BufferNo_ = 0;
  float topPadding_ = 0;
  float bottomPadding_ = 0;
  float cellGapX_ = 0;
  float cellGapY_ = 0;
  bool isFirst_ = false;  ///< Leaves the cells alone in the first frame.

  Ref<ScrollRect> m_ScrollRect_;
  ListData m_Datas_;
  std::deque<Ref<UILoopItem>> m_InstantiateItems_;
  std::deque<Ref<UILoopItem>> m_oldItems_;
  int m_CurrentIndex_ = 0;  ///< The line that the first live cell shows.
  ListEntry selectedObject_;

  DL_COMPONENT(UILoopList, Component, m_Cell_, emptyHint_, m_Page_, direction_, m_BufferNo_,
               topPadding_, bottomPadding_, cellGapX_, cellGapY_, isFirst_)
};

}  // namespace dl
