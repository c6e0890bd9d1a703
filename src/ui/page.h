/// The base of every page. docs/pages.md has the order of the calls, and how to live with dialogs.
#pragma once

#include <any>
#include <functional>

#include "engine/task.h"
#include "ui/view.h"

namespace dl {

/// Why a page is being told `OnNavigatedTo`.
enum class Arrival {
  Opened,        ///< By `Forward` or `Replace`.
  ReturnedTo,    ///< By `BackTo`, which has set a new `param`.
  PageClosed,    ///< The page above it has closed.
  DialogClosed,  ///< A dialog above it has closed. The player never left the page.
};

class Page : public View {
 public:
  /// Lets the pages below stay visible.
  bool Overlay = false;
  /// Keeps the page above all others, the blocker and the wait overlay, until it closes itself.
  bool isDialog = false;

  Arrival LastArrival() const { return arrival_; }
  bool RevealedByDialog() const { return arrival_ == Arrival::DialogClosed; }

  /// Whether it is in the stack.
  bool IsOpen() const { return standing_ != Standing::Closed; }
  /// Whether nothing lies over it, or only a dialog. In `OnNavigatedFrom` this tells a passing
  /// dialog from really being left.
  bool IsInFront() const {
    return standing_ == Standing::Top || standing_ == Standing::UnderDialog;
  }

  /// Closes this page and no other, wherever it lies in the stack; a closed page stays closed. When
  /// it was in front, the page that it reveals gets `result`, as with `UIEngine::Back`.
  void Close(std::any result = {});
  /// `Close` for templates: `onClick="Dismiss"`.
  void Dismiss() { Close(); }

  virtual void OnNavigatedTo() {}
  /// When a dialog covers the page, and again if the page is then left while the dialog is up.
  virtual void OnNavigatedFrom() {}
  /// After `OnNavigatedTo`, with what the closing page handed back.
  virtual void OnResult(const std::any& /*result*/) {}
  virtual void OnPush() {}
  virtual void OnPop() {}
  /// The back key. True consumes it; false closes the page.
  virtual bool OnGlobleBack() { return false; }

 protected:
  /// For `OnNavigatedTo`: `LoadOnArrival([this] { return reqRecords(); })`. A closing dialog does
  /// not repeat a load that has failed or is still under way, since the dialog may be that load's
  /// own, and the player could then never leave.
  Task<> LoadOnArrival(std::function<Task<>()> load);

 private:
  friend class PageStack;

  /// Where the page was last told that it stands.
  enum class Standing { Closed, Opening, Top, UnderDialog, Covered };

  Standing standing_ = Standing::Closed;
  Arrival arrival_ = Arrival::Opened;
  bool arrivalFailed_ = false;       ///< Its `OnNavigatedTo` threw, the last time it was called.
  bool announcementFailed_ = false;  ///< A listener of the new top page threw, the last time.
  int loadsBegun_ = 0;
  int lastGoodLoad_ = 0;

  DL_COMPONENT(Page, View, Overlay, isDialog, Dismiss)
};

}  // namespace dl
