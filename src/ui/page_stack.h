/// The open pages, and the order in which they are told what happens to them.
///
/// Dialogs float: they stay at the top while pages are opened and closed beneath them. Such a page
/// is told what it would have been told had the dialog come a moment later.
///
/// Any call into a page may navigate again or destroy pages. So each operation changes the stack
/// first, and looks afresh at it after every call.
#pragma once

#include <string_view>
#include <vector>

#include "engine/event.h"
#include "ui/page.h"

namespace dl {

class PagePool;

class PageStack {
 public:
  static constexpr int kCapacity = 50;

  explicit PageStack(Event<Page&>& topPageChanged) : topPageChanged_(topPageChanged) {}

  /// Bottom first.
  const std::vector<Ref<Page>>& InnerStack() const;
  int Count() const { return static_cast<int>(InnerStack().size()); }
  Ref<Page> Peek() const;
  /// The topmost page that is not a dialog.
  Ref<Page> Front() const;
  Ref<Page> Find(std::string_view name) const;

  /// Throws when there is no room for another page.
  void RequireRoom() const;
  void Push(Page& page);

  /// Closes the front page, or a dialog when there is nothing else.
  Ref<Page> Pop();
  /// Closes a page that is in front. Gives the page that this revealed.
  Ref<Page> Pop(Page& page);
  /// Closes the pages between the dialogs and the target, and gives them in that order.
  std::vector<Ref<Page>> PopUtil(Page& target);
  /// Closes pages until the named one is in front, which it gives; without one, all of them.
  Ref<Page> PopToPool(std::string_view name, PagePool& pool);

  /// Takes a page out from anywhere. Nobody is told of a new top page.
  Ref<Page> Remove(std::string_view name);
  /// Swaps the front page for another, without the event. An empty stack stays empty.
  void RelpaceTop(Page& page);

  /// Shows the top page and, through overlays, those below it; hides the rest.
  void RecaculateActive();

 private:
  using Standing = Page::Standing;
  enum class Announce { No, Yes };

  void Insert(Page& page);
  void Erase(Page& page);
  void TakeOut(Page& page);
  std::vector<Ref<Page>> TakeOutAbove(Ref<Page> target);
  void Cover(const Page& newcomer);
  void Enter(Page& page, Announce announce);
  Ref<Page> Reveal(Arrival arrival, Announce announce = Announce::Yes);
  void Arrive(Page& page, Arrival arrival, Announce announce);
  static void Leave(Page& page, Standing standing);

  Event<Page&>& topPageChanged_;
  mutable std::vector<Ref<Page>> stack_;  ///< Destroyed pages drop out whenever it is read.
};

}  // namespace dl
