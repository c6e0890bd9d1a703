/// A second recycling grid: rows as wide as the content, with cells only for the items in view,
/// which a callback fills. No page has one.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene_object.h"
#include "ui/list/list_entry.h"

namespace dl {

enum class VirtaulGridScrollViewOption { None, MoveToHead, MoveToTail };

class VirtualGridScrollView : public Component {
 public:
  /// Called for every cell that is given an item.
  std::function<void(SceneObject& cell, const ListEntry& item)> onSetControl;

  void ChangeData(ListData list, VirtaulGridScrollViewOption option);

 protected:
  void Update() override;

 private:
  struct ItemTag {
    Ref<SceneObject> cell;
    int listIndex = -1;
  };

  int CellsPerRow() const;
  /// The centre of the item, from the content's top-left corner.
  Vec2 PositionOf(int index) const;
  /// The first item in view, and the one after the last.
  std::pair<int, int> VisibleRange() const;
  SceneObject& Marker(Ref<SceneObject>& marker, const char* name);
  void Recycle(int keepFrom, int keepTo);
  ItemTag Place(int index);

  float cellWidth_ = 100;
  float cellHeight_ = 100;
  float offsetX_ = 0;
  float offsetY_ = 0;
  float extraY_ = 0;          ///< Room below the last row.
  Ref<SceneObject> view_;     ///< The window onto the content.
  Ref<SceneObject> content_;  ///< Pinned to the top of the view.
  Ref<SceneObject> sample_;   ///< The model of the cells.

  Ref<SceneObject> head_;  ///< Empty markers at the first item and the last.
  Ref<SceneObject> tail_;
  ListData dataList_;
  std::deque<ItemTag> activeElementList_;  ///< A run of items without gaps.
  std::deque<Ref<SceneObject>> queue_;     ///< Free cells.

  DL_COMPONENT(VirtualGridScrollView, Component, cellWidth_, cellHeight_, offsetX_, offsetY_,
               extraY_, view_, content_, sample_)
};

}  // namespace dl
