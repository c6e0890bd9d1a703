/*
 * Hands a page's closing to the UI engine and numbers its loads, so that LoadOnArrival can tell
 * whether the latest one succeeded.
 */
#include "ui/page.h"

#include <algorithm>
#include <utility>

#include "ui/ui_engine.h"

namespace dl {

void Page::Close(std::any result) {
  UIEngine::Stuff().Close(*this, std::move(result));
}

Task<> Page::LoadOnArrival(std::function<Task<>()> load) {
  if (RevealedByDialog() && lastGoodLoad_ != loadsBegun_) co_return;
  const int number = ++loadsBegun_;
  co_await load();
  // Loads can overlap: if 2 finishes before 1, the maximum keeps 1 from lowering the mark. A load
  // that throws never gets here.
  lastGoodLoad_ = std::max(lastGoodLoad_, number);
}

}  // namespace dl
