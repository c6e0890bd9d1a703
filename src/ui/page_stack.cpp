/*
 * Keeps the open pages in order, with dialogs above the ordinary ones, and tells pages when they
 * arrive, are left or are closed. An opening covers the page in front, inserts the new one and
 * lets it arrive; a closing takes pages out and then reveals what is now in front. standing_ holds
 * what a page was last told, so that it does not hear the same thing twice. The pages' own calls
 * may open, close or destroy pages, so the stack and standing_ are read again after them.
 */
#include "ui/page_stack.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "ui/page_pool.h"

namespace dl {
namespace {

// An earlier call may have destroyed the page, and a call that throws must not stop the change of
// the stack halfway.
void Tell(Page& page, void (Page::*call)()) {
  if (page.IsAlive()) Guarded([&] { (page.*call)(); });
}

/// Like `Guarded`, and `failed` tells afterwards whether the call threw. It is set during the call,
/// so that the same call from within counts as failed.
template <class Call>
void Attempt(bool& failed, Call call) {
  failed = true;
  Guarded([&] {
    call();
    failed = false;
  });
}

template <class Predicate>
Ref<Page> Topmost(const std::vector<Ref<Page>>& pages, Predicate matches) {
  const auto found = std::find_if(pages.rbegin(), pages.rend(), matches);
  return found == pages.rend() ? Ref<Page>() : *found;
}

}  // namespace

const std::vector<Ref<Page>>& PageStack::InnerStack() const {
  // A Ref to a destroyed page equals an empty one and is dropped on reading, so iterators into
  // stack_ must not be kept across another call.
  std::erase(stack_, Ref<Page>());
  return stack_;
}

Ref<Page> PageStack::Peek() const {
  return InnerStack().empty() ? Ref<Page>() : stack_.back();
}

// The topmost ordinary page, even with dialogs over it; Peek counts the dialogs too. It is empty
// when only dialogs are open.
Ref<Page> PageStack::Front() const {
  return Topmost(InnerStack(), [](Ref<Page> page) { return !page->isDialog; });
}

Ref<Page> PageStack::Find(std::string_view name) const {
  return Topmost(InnerStack(), [name](Ref<Page> page) { return page->Name() == name; });
}

void PageStack::RequireRoom() const {
  if (Count() >= kCapacity) {
    throw Exception(fmt::format("the page stack is full: it holds at most {} pages", kCapacity));
  }
}

void PageStack::Push(Page& page) {
  // Checked before Cover, so that a full stack throws before any page has been told that it is
  // left.
  RequireRoom();
  Cover(page);
  // One of the calls so far may have opened the same name. That opening stands.
  if (Find(page.Name())) page.Object().Destroy();
  // The page is not in the stack yet: with three open it gets depth 30.
  page.SetDepth(10 * Count());
  page.Object().SetScale(1);
  page.Object().SetAsLastSibling();
  Insert(page);
  page.SetActive(true);
  RecaculateActive();
  Enter(page, Announce::Yes);
}

Ref<Page> PageStack::Pop() {
  // Going back closes the ordinary page beneath a dialog; a dialog is taken only when nothing else
  // is open.
  const Ref<Page> page = Front() ? Front() : Peek();
  if (page) Pop(*page);
  return page;
}

Ref<Page> PageStack::Pop(Page& page) {
  TakeOut(page);
  return Reveal(page.isDialog ? Arrival::DialogClosed : Arrival::PageClosed);
}

std::vector<Ref<Page>> PageStack::PopUtil(Page& target) {
  auto popped = TakeOutAbove(target);
  // When nothing was popped nobody is told. ReturnedTo is kept for the target itself, as a closing
  // page may have opened another in front of it.
  if (!popped.empty()) Reveal(Front() == target ? Arrival::ReturnedTo : Arrival::PageClosed);
  return popped;
}

Ref<Page> PageStack::PopToPool(std::string_view name, PagePool& pool) {
  const Ref<Page> target = Find(name);
  // If no page has the name, the target is empty and every ordinary page in the stack is taken
  // out.
  for (const Ref<Page> page : TakeOutAbove(target)) {
    if (page) pool.Put(page->Name(), page);
  }
  // Reveal passes over a page that already stands in front, so the target is marked as covered to
  // make it arrive again.
  if (target && target->IsInFront()) target->standing_ = Standing::Covered;
  Reveal(Arrival::ReturnedTo, Announce::No);
  return target;
}

Ref<Page> PageStack::Remove(std::string_view name) {
  const Ref<Page> removed = Find(name);
  if (!removed) return {};
  Page& page = *removed;
  Erase(page);
  page.standing_ = Standing::Closed;
  page.SetActive(false);
  Tell(page, &Page::OnPop);
  RecaculateActive();
  // Whoever is in front now is not told so, but must still hear when it is covered again.
  for (const Ref<Page> shown : {Front(), Peek()}) {
    // A page still Opening has yet to hear of its arrival, and marking it as Top would make Enter
    // skip that.
    if (!shown || shown->standing_ == Standing::Opening) continue;
    shown->standing_ = shown == Peek() ? Standing::Top : Standing::UnderDialog;
  }
  return removed;
}

void PageStack::RelpaceTop(Page& page) {
  const Ref<Page> old = Front();
  if (!old) return;
  // Only the topmost ordinary page is swapped, so dialogs above it stay. The old page hears that
  // it has gone before the new one is inserted.
  TakeOut(*old);
  Insert(page);
  page.SetActive(true);
  Enter(page, Announce::No);
  RecaculateActive();
}

void PageStack::RecaculateActive() {
  const auto misplaced = [this] {
    bool visible = true;
    return Topmost(InnerStack(), [&visible](Ref<Page> page) {
      // Walking down from the top, pages are visible up to and including the first that is not an
      // Overlay. One page is corrected at a time and the search starts again, since SetActive may
      // change the stack.
      return page->Active() != std::exchange(visible, visible && page->Overlay);
    });
  };
  while (const Ref<Page> page = misplaced()) page->SetActive(!page->Active());
}

void PageStack::Insert(Page& page) {
  if (!page.IsAlive()) return;
  const auto& pages = InnerStack();
  // An ordinary page goes in below the first dialog: A, B and dialog D become A, B, C, D.
  const auto place =
      page.isDialog ? pages.end()
                    : std::ranges::find_if(pages, [](Ref<Page> open) { return open->isDialog; });
  stack_.insert(place, page);
  page.standing_ = Standing::Opening;
}

void PageStack::Erase(Page& page) {
  std::erase(stack_, Ref<Page>(page));
}

void PageStack::TakeOut(Page& page) {
  Erase(page);
  // Read before the standing is cleared. That comes before the calls, so a page that asks in them
  // finds itself closed.
  const bool wasInFront = page.IsInFront();
  page.standing_ = Standing::Closed;
  page.SetActive(false);
  if (wasInFront) Tell(page, &Page::OnNavigatedFrom);
  Tell(page, &Page::OnPop);
}

std::vector<Ref<Page>> PageStack::TakeOutAbove(Ref<Page> target) {
  std::vector<Ref<Page>> pages;
  for (const Ref<Page> page : InnerStack()) {
    if (!page->isDialog) pages.insert(pages.begin(), page);
    // Clearing at the target leaves the ordinary pages above it, topmost first: for A, B, C and
    // dialog D with target A, these are C and B.
    if (page == target) pages.clear();
  }
  // Ordinary pages all lie below the dialogs, so none is above a dialog target.
  if (target && target->isDialog) pages.clear();

  std::vector<Ref<Page>> taken;
  for (const Ref<Page> page : pages) {
    // Closing one page may have closed or destroyed another in this list.
    if (!page || !page->IsOpen()) continue;
    TakeOut(*page);
    taken.push_back(page);
  }
  return taken;
}

/// Tells the page that is about to lose its place; it may open another, which then loses it too.
void PageStack::Cover(const Page& newcomer) {
  // An ordinary page opened while a dialog is up moves the front page from UnderDialog to Covered,
  // so that page hears OnNavigatedFrom a second time.
  const Standing next = newcomer.isDialog ? Standing::UnderDialog : Standing::Covered;
  for (;;) {
    const Ref<Page> page = newcomer.isDialog ? Peek() : Front();
    if (!page || !page->IsInFront() || page->standing_ == next) return;
    Leave(*page, next);
  }
}

void PageStack::Enter(Page& page, Announce announce) {
  if (page.IsOpen()) Tell(page, &Page::OnPush);
  if (announce == Announce::Yes) Log::Info("Navigate to: " + page.Name());
  const bool inFront = Front() == page || Peek() == page;
  // If OnPush has opened something over the page, it stays Opening, and Reveal later gives it the
  // Opened arrival that it missed.
  if (inFront && page.standing_ == Standing::Opening) Arrive(page, Arrival::Opened, announce);
  if (!page.IsAlive()) Reveal(page.isDialog ? Arrival::DialogClosed : Arrival::PageClosed);
}

/// Shows and tells the page that a closing one has uncovered, unless it knows already.
Ref<Page> PageStack::Reveal(Arrival arrival, Announce announce) {
  RecaculateActive();
  const Ref<Page> page = arrival == Arrival::DialogClosed ? Peek() : Front();
  if (!page || page->standing_ == Standing::Top) return page;
  // The page lies under another dialog and has been told so; it arrives when that one closes.
  if (page->standing_ == Standing::UnderDialog && page != Peek()) return page;

  Arrive(*page, page->standing_ == Standing::Opening ? Arrival::Opened : arrival, announce);
  // The page may have destroyed itself on arrival, which empties the Ref; then the next one is
  // revealed.
  return page ? page : Reveal(Arrival::PageClosed, announce);
}

void PageStack::Arrive(Page& page, Arrival arrival, Announce announce) {
  page.standing_ = Standing::Top;
  page.arrival_ = arrival;
  // A failure is shown in a dialog. Failing again whenever that closes would trap the player, so
  // a closing dialog repeats neither the page's own call nor the announcement if that has failed.
  const bool dialogClosed = arrival == Arrival::DialogClosed;
  if (!dialogClosed || !page.arrivalFailed_) {
    Attempt(page.arrivalFailed_, [&] { page.OnNavigatedTo(); });
  }
  // OnNavigatedTo may have opened or closed pages, so only a page still on top is announced.
  const bool announces = announce == Announce::Yes && !page.arrivalFailed_ && Peek() == page;
  if (announces && (!dialogClosed || !page.announcementFailed_)) {
    Attempt(page.announcementFailed_, [&] { topPageChanged_(page); });
  }
  // A page that arrives beneath an open dialog is told at once that it is covered. If its own call
  // opened the dialog, Cover has already done so and the standing is no longer Top.
  if (page.standing_ == Standing::Top && Peek() != page) Leave(page, Standing::UnderDialog);
}

void PageStack::Leave(Page& page, Standing standing) {
  page.standing_ = standing;
  Tell(page, &Page::OnNavigatedFrom);
}

}  // namespace dl
