/*
 * Shows a scrolling grid with cells only for the items in view. ChangeData sizes the content, sets
 * the scroll position and builds the run of cells; Update then drops the cells that have left the
 * range and extends the run at both ends. Cells pass between activeElementList_ and queue_ through
 * Place and Recycle, and are cloned only when queue_ is empty. The run must stay without gaps, as
 * Update looks only at its first and last index.
 */
#include "ui/list/virtual_grid_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/templates/template.h"

namespace dl {
namespace {

constexpr Vec2 kTopLeft{0, 1};
/// More cells than this in one go means that a size is set wrongly.
constexpr int kMostCellsAtOnce = 100;

}  // namespace

void VirtualGridScrollView::ChangeData(ListData list, VirtaulGridScrollViewOption option) {
  dataList_ = std::move(list);
  // An empty list is measured as if it had one item, so the markers and the height stay defined.
  const int last = std::max(dataList_.Count() - 1, 0);
  Marker(head_, "head").SetAnchoredPosition(PositionOf(0) - Vec2{offsetX_, 0});
  Marker(tail_, "tail").SetAnchoredPosition(PositionOf(last));

  // Ten items at three a row and a cell height of 100 put the last row 300 below the first, so the
  // height is 400 plus offsetY_ and extraY_.
  const float lastRowOffset = PositionOf(0).y - PositionOf(last).y;
  const float height = lastRowOffset + cellHeight_ + offsetY_ + extraY_;
  content_->SetSize({content_->Size().x, height});
  if (option != VirtaulGridScrollViewOption::None) {
    const float end = std::max(height - view_->Size().y, 0.0F);
    const bool toTail = option == VirtaulGridScrollViewOption::MoveToTail;
    content_->SetAnchoredPosition({content_->AnchoredPosition().x, toTail ? end : 0});
  }

  // The range 0 to 0 keeps nothing, so every cell is filled again from the new data.
  Recycle(0, 0);
  const auto [from, to] = VisibleRange();
  for (int index = from; index < std::min(to, from + kMostCellsAtOnce); ++index) {
    activeElementList_.push_back(Place(index));
  }
  if (to - from > kMostCellsAtOnce) Log::Warning("counter more than 100, something is wrong!");
  sample_->SetActive(false);
}

void VirtualGridScrollView::Update() {
  const auto [from, to] = VisibleRange();
  Recycle(from, to);
  // Nothing is in view and the run is now empty; going on would place an item that may not exist.
  if (from == to) return;
  auto& run = activeElementList_;
  if (run.empty()) run.push_back(Place(from));
  while (run.front().listIndex > from) run.push_front(Place(run.front().listIndex - 1));
  while (run.back().listIndex + 1 < to) run.push_back(Place(run.back().listIndex + 1));
}

int VirtualGridScrollView::CellsPerRow() const {
  const float room = content_->Size().x - offsetX_;
  // A content width of 350 with an offset of 20 and cells of 100 holds 3. The minimum of 1 keeps
  // PositionOf from dividing by zero.
  return std::max(static_cast<int>(room / std::max(cellWidth_, 1.0F)), 1);
}

Vec2 VirtualGridScrollView::PositionOf(int index) const {
  const auto [row, column] = std::div(index, CellsPerRow());
  // The half cell leads to the centre: item 7 at three a row, in cells of 100 without offsets,
  // lies at 150, -250.
  return {offsetX_ + cellWidth_ * (static_cast<float>(column) + 0.5F),
          -offsetY_ - cellHeight_ * (static_cast<float>(row) + 0.5F)};
}

std::pair<int, int> VirtualGridScrollView::VisibleRange() const {
  const float rowHeight = std::max(cellHeight_, 1.0F);
  const float top = (content_->AnchoredPosition().y - offsetY_) / rowHeight;
  const float bottom = top + view_->Size().y / rowHeight;
  const auto firstOfRow = [this](float row) {
    return std::clamp(static_cast<int>(row) * CellsPerRow(), 0, dataList_.Count());
  };
  // Scrolled by 250 with rows of 100 and a view of 500, top is 2.5 and bottom 7.5, so rows 2 to 7
  // count; at three a row the range is 6 to 24, cut to the item count.
  return {firstOfRow(std::ceil(top) - 1), firstOfRow(std::floor(bottom) + 1)};
}

SceneObject& VirtualGridScrollView::Marker(Ref<SceneObject>& marker, const char* name) {
  if (!marker) {
    marker = SceneObject::Create(name, content_.Get());
    marker->SetAnchors(kTopLeft, kTopLeft);
  }
  return *marker;
}

void VirtualGridScrollView::Recycle(int keepFrom, int keepTo) {
  std::erase_if(activeElementList_, [&](const ItemTag& tag) {
    if (tag.listIndex >= keepFrom && tag.listIndex < keepTo) return false;
    queue_.emplace_back(tag.cell)->SetActive(false);
    return true;
  });
}

VirtualGridScrollView::ItemTag VirtualGridScrollView::Place(int index) {
  if (queue_.empty()) queue_.emplace_back(Instantiate(*sample_, content_.Get()));
  SceneObject& cell = *queue_.front();
  queue_.pop_front();
  cell.SetAnchors(kTopLeft, kTopLeft);
  cell.SetAnchoredPosition(PositionOf(index));
  cell.SetActive(true);
  // The cell is placed and active before it is filled, so a callback that throws does not break
  // the run.
  if (onSetControl) Guarded([&] { onSetControl(cell, dataList_[index]); });
  return {cell, index};
}

}  // namespace dl
