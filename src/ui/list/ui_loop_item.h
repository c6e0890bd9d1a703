/// A cell of a `UILoopList`. The same cell shows one entry after another as the list scrolls.
#pragma once

#include <utility>

#include "engine/scene_object.h"
#include "ui/list/list_entry.h"

namespace dl {

class UILoopItem : public Component {
 public:
  int itemIndex = 0;
  Ref<SceneObject> itemObject;

  void UpdateItem(int index, SceneObject& item) {
    itemIndex = index;
    itemObject = item;
  }

  virtual void Data(ListEntry data) { data_ = std::move(data); }
  /// Work that finishes later compares this with what it began for: the cell may have moved on.
  virtual ListEntry GetData() const { return data_; }
  virtual void SetSelected(bool /*selected*/) {}

 private:
  ListEntry data_;

  DL_COMPONENT(UILoopItem, Component)
};

/// The base for a cell of a list of `Row`s. Its `DL_COMPONENT` line names `UILoopItem` as the base.
template <class Row>
class UILoopItemOf : public UILoopItem {
 public:
  void Data(ListEntry data) final {
    UILoopItem::Data(std::move(data));
    Show(Item());
  }

  /// Good until the end of the frame, even if the list is bound anew.
  const Row& Item() const { return GetData().template As<Row>(); }

 protected:
  virtual void Show(const Row& row) = 0;
};

}  // namespace dl
