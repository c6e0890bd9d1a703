/*
 * Shows a list of any length through a small run of cells that are moved and refilled as the
 * content scrolls. Data sizes the content to the rows and fills the viewport; Update then adds
 * cells if the scroll area has grown and shifts the run to the line that the scroll position asks
 * for. A cell's data index is its place in m_InstantiateItems_ plus m_CurrentIndex_ times
 * PageScale, so the deque order and m_CurrentIndex_ must change together. Awake must come before
 * Data, because Reset and InstantiateCount use the scroll rect that it finds.
 */
#include "ui/list/ui_loop_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/frame.h"
#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"

namespace dl {
namespace {

constexpr Vec2 kTopLeft{0, 1};
// Used as the pitch when no cell model is set, so that the content still gets a size.
constexpr Vec2 kPitchWithoutCell{100, 100};
/// A line is recycled only when this far out of view, so that a wavering finger rebinds nothing.
constexpr int kLinesBehind = 2;

// The size is read before the anchors move and written back once both lie on one point, so the
// object keeps its size.
void PinTopLeft(SceneObject& object) {
  const Vec2 size = object.Size();
  object.SetAnchors(kTopLeft, kTopLeft);
  object.SetPivot(kTopLeft);
  object.SetSizeDelta(size);
  object.SetAnchoredPosition({});
}

// Truncates, then lifts to 1: 2.9 gives 2 and 0.4 gives 1. PageScale is used as a divisor and so
// must not be 0.
int AtLeastOne(float count) {
  return std::max(static_cast<int>(count), 1);
}

}  // namespace

void UILoopList::Awake() {
  m_ScrollRect_ = Object().GetComponentInParent<ScrollRect>();
  m_ScrollRect_->horizontal = !IsVertical();
  m_ScrollRect_->vertical = IsVertical();
  if (m_Cell_) {
    // The model is pinned before any copy is made, so that each clone starts from the corner that
    // getPosByIndex measures from.
    PinTopLeft(*m_Cell_);
    m_Cell_->SetActive(false);
  }
  if (emptyHint_) emptyHint_->SetActive(false);
  PinTopLeft(Object());
}

void UILoopList::Data(ListData data) {
  // Live cells go back to the free ones first, so that FillViewport binds them all afresh to the
  // new rows.
  Reset();
  // A cell's click handler may be the caller, and still be reading its row.
  Frame::Post([old = std::exchange(m_Datas_, std::move(data))] {});
  const int count = m_Datas_.Count();
  // With m_Page_ {4, 3} in a vertical list a line has 3 cells and a page 4 lines: 12 rows keep the
  // page's size, and 13 give five lines.
  setBound(count > PageLines() * PageScale() ? getRectByNum(count) : m_Page_);
  if (emptyHint_) emptyHint_->SetActive(count == 0);
  FillViewport();
}

void UILoopList::SetSelectedIndex(int index) {
  if (ListEntry entry = m_Datas_[index]) Select(std::move(entry));
}

void UILoopList::SetIndexToBottom(int index) {
  // Counts one line beyond the item's own. In a single column with a pitch of 100, no padding and
  // a viewport of 500, index 10 gives 1200 - 500 = 700, so the item at 1000 to 1100 ends one pitch
  // above the bottom edge.
  const float reach = topPadding_ + bottomPadding_ + CellRect().y * static_cast<float>(index + 2);
  Object().SetAnchoredPosition({0, reach - m_ScrollRect_->Object().Size().y});
}

void UILoopList::Update() {
  // The flag is cleared as it is read, so it skips one Update at most.
  if (std::exchange(isFirst_, false) || m_Datas_.Count() == 0) return;
  // New cells join the end of the run at the old first line; only then may ShiftTo rotate it, or
  // the indexes would no longer follow on.
  FillViewport();
  ShiftTo(WantedFirstLine());
}

Vec2 UILoopList::CellRect() const {
  return m_Cell_ ? m_Cell_->SizeDelta() + Vec2{cellGapX_, cellGapY_} : kPitchWithoutCell;
}

int UILoopList::PageScale() const {
  return AtLeastOne(IsVertical() ? m_Page_.y : m_Page_.x);
}

int UILoopList::PageLines() const {
  return AtLeastOne(IsVertical() ? m_Page_.x : m_Page_.y);
}

// A viewport of 500 with a pitch of 100 needs 5 + 2 = 7 lines. With m_Page_ {4, 3} and no buffer
// that beats the page's 4 lines and makes 21 cells.
int UILoopList::InstantiateCount() const {
  const Vec2 viewport = m_ScrollRect_->Object().Size();
  const float inView = (IsVertical() ? viewport.y : viewport.x) / std::max(CellScale(), 1.0F);
  const int linesToFill = static_cast<int>(std::ceil(inView)) + kLinesBehind;
  return std::max(PageLines() + m_BufferNo_, linesToFill) * PageScale();
}

Vec2 UILoopList::getRectByNum(int count) const {
  const auto lines = static_cast<float>(LinesFor(count));
  return IsVertical() ? Vec2{lines, m_Page_.y} : Vec2{m_Page_.x, lines};
}

Vec2 UILoopList::getPosByIndex(int index) const {
  const auto [line, place] = std::div(index, PageScale());
  const auto along = static_cast<float>(line);
  const auto across = static_cast<float>(place);
  return IsVertical() ? Vec2{across, -along} * CellRect() - Vec2{0, topPadding_}
                      : Vec2{along, -across} * CellRect();
}

int UILoopList::WantedFirstLine() const {
  const Vec2 position = Object().AnchoredPosition();
  const float scrolled = IsVertical() ? position.y - topPadding_ : -position.x;
  const float lines = scrolled / std::max(CellScale(), 1.0F);
  const int earliest = static_cast<int>(std::ceil(lines)) - kLinesBehind;
  const int latest = static_cast<int>(std::floor(lines)) - 1;
  const int last = std::max(LinesFor(m_Datas_.Count()) - PageLines(), 0);
  // The inner clamp needs earliest <= latest, which holds: at 5.3 lines both are 4, at exactly 5
  // they are 3 and 4, and a current line within them is kept. The outer one stops at the last full
  // page.
  return std::clamp(std::clamp(m_CurrentIndex_, earliest, latest), 0, last);
}

void UILoopList::Reset() {
  while (!m_InstantiateItems_.empty()) removeItem(0);
  m_CurrentIndex_ = 0;
  selectedObject_ = {};
  m_ScrollRect_->StopMovement();
  Object().SetAnchoredPosition({});
}

void UILoopList::setBound(Vec2 bounds) {
  // Bounds are rows then columns but a size is width then height, hence the swap: {5, 3} at a
  // pitch of 100 is 300 wide and 500 high before padding.
  const Vec2 cells = Vec2{bounds.y, bounds.x} * CellRect();
  Object().SetSizeDelta(cells + Vec2{0, topPadding_ + bottomPadding_});
}

/// Also runs every frame, as the scroll area grows with the window.
void UILoopList::FillViewport() {
  if (!m_Cell_) return;
  // The run only grows here; a smaller viewport leaves the surplus cells live.
  const int wanted = std::min(m_Datas_.Count(), InstantiateCount());
  while (std::ssize(m_InstantiateItems_) < wanted) {
    createItem(m_CurrentIndex_ * PageScale() + static_cast<int>(m_InstantiateItems_.size()));
  }
}

/// However far the jump, each cell is bound at most once.
void UILoopList::ShiftTo(int firstLine) {
  auto& cells = m_InstantiateItems_;
  const int count = static_cast<int>(cells.size());
  const int shift = (firstLine - std::exchange(m_CurrentIndex_, firstLine)) * PageScale();
  const int moved = std::min(std::abs(shift), count);
  if (moved == 0) return;

  std::rotate(cells.begin(), shift > 0 ? cells.begin() + moved : cells.end() - moved, cells.end());
  const int firstMoved = shift > 0 ? count - moved : 0;
  for (int i = firstMoved; i < firstMoved + moved; ++i) {
    moveItemToIndex(firstLine * PageScale() + i, *cells.at(i));
  }
}

void UILoopList::createItem(int index) {
  if (m_oldItems_.empty()) {
    auto& made = Instantiate(*m_Cell_, &Object()).GetOrAddComponent<UILoopItem>();
    if (auto* const button = made.Object().GetComponent<Button>()) {
      // The click handler is added when a cell is cloned and not when it is reused, so a recycled
      // cell still answers a click once.
      button->onClick.Add(*this, [this, &made] { OnCellClick(made); });
    }
    m_oldItems_.emplace_back(made);
  }
  UILoopItem& cell = *m_InstantiateItems_.emplace_back(m_oldItems_.front());
  m_oldItems_.pop_front();
  cell.Object().SetName("item" + std::to_string(index));
  moveItemToIndex(index, cell);
}

void UILoopList::removeItem(int liveIndex) {
  const auto place = m_InstantiateItems_.begin() + liveIndex;
  const Ref<UILoopItem> cell = m_oldItems_.emplace_back(*place);
  m_InstantiateItems_.erase(place);
  cell->SetShown(false);
}

void UILoopList::moveItemToIndex(int index, UILoopItem& cell) {
  cell.Object().SetAnchoredPosition(getPosByIndex(index));
  updateItem(index, cell);
}

void UILoopList::updateItem(int index, UILoopItem& cell) {
  const ListEntry entry = m_Datas_[index];
  cell.SetShown(static_cast<bool>(entry));
  if (!entry) return;
  cell.UpdateItem(index, cell.Object());
  // One row that cannot be shown does not take the others with it.
  Guarded([&] { cell.Data(entry); });
  // Set on every rebind, since the cell may last have shown the selected row.
  cell.SetSelected(entry == selectedObject_);
}

/// The cells are searched each time, as the selected entry moves from cell to cell.
void UILoopList::Select(ListEntry entry) {
  const auto mark = [this](bool selected) {
    for (const Ref<UILoopItem> cell : m_InstantiateItems_) {
      if (cell->IsShown() && cell->GetData() == selectedObject_) cell->SetSelected(selected);
    }
  };
  // The marking compares cells with selectedObject_, so the old entry must be unmarked before it
  // is replaced.
  if (entry != selectedObject_) mark(false);
  selectedObject_ = std::move(entry);
  mark(true);
}

void UILoopList::OnCellClick(UILoopItem& cell) {
  // Without a listener a click does not even select.
  if (!onSelectedEvent) return;
  Select(cell.GetData());
  onSelectedEvent(cell);
}

}  // namespace dl
