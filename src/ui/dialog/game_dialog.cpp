/*
 * Shows a question on the `Dialog` page and turns the player's choice into a bool. `Init` hands
 * `ShowDialogAsync` to the queue; it unpacks the request and awaits `DialogAsync`, which repeats
 * `ShowOnce` until one showing is answered. A showing that ends unanswered comes back as a
 * `TaskDroppedException`, which is what drives the repeat.
 */
#include "ui/dialog/game_dialog.h"

#include "engine/log.h"
#include "foundation/exceptions.h"
#include "ui/dialog/dialog.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl::GameDialog {
namespace {

/// Only the page holds the completing end, so the task is dropped if the page goes unanswered.
Task<bool> ShowOnce(const GameDialogArg& arg) {
  const CompletionSource<bool> answer;
  UIEngine::Stuff().RemoveFromStack<Dialog>();
  const Ref<Dialog> page = UIEngine::Stuff().Forward<Dialog>(PageName::kDialog);
  // If no page opened, the only completing end goes with this function, and the caller sees a
  // dropped task.
  if (page && page->IsOpen()) {
    const auto complete = [answer](const std::string& choice) {
      // Any choice other than "ok" counts as a refusal.
      answer.SetResult(choice == kDialogOk);
    };
    page->SetInfo(arg.style, arg.title, arg.content, complete, {}, arg.hasAd, arg.left, arg.right,
                  arg.reverse);
  }
  return answer.GetTask();
}

}  // namespace

void Init() {
  DialogManager::Init(ShowDialogAsync);
}

Task<bool> ShowDialogAsync(std::any arg) {
  Log::Info("[GameDialog] ShowDialogAsync");
  if (const auto full = ValueAs<GameDialogArg>(arg)) {
    const bool confirmed =
        co_await DialogAsync(full->style, full->title, full->content, full->hasAd, full->left,
                             full->right, full->reverse);
    // `DialogAsync` is given no callback, so it is called here, once, however often the page was
    // shown.
    if (full->callback) Guarded([&] { full->callback(confirmed ? kDialogOk : kDialogCancel); });
    co_return confirmed;
  }
  if (const auto plain = ValueAs<BaseDialogParam>(arg)) {
    co_return co_await DialogAsync(BaseDialogStyleToGameDialogStyle(plain->style), plain->title,
                                   plain->content, false, "", "", false);
  }
  throw SilentException("unsupport dialog type: " + TypeName(arg.type()));
}

// The strings are taken by value because the coroutine can outlive the caller's own.
Task<bool> DialogAsync(DialogStyle style, std::string title, std::string content, bool hasAd,
                       std::string left, std::string right, bool reverse) {
  const GameDialogArg arg{style, std::move(title), std::move(content), nullptr,
                          hasAd, std::move(left),  std::move(right),   reverse};
  for (;;) {
    try {
      co_return co_await ShowOnce(arg);
    } catch (const TaskDroppedException&) {
      Log::Info("[GameDialog] closed without an answer");
    }
    // C++ allows no `co_await` inside a handler, so the wait stands after it. It lasts at least
    // one frame, or a page that fails to open would make the loop spin.
    do {
      co_await NextFrame();
    } while (UIEngine::Stuff().FindPage<Dialog>());
  }
}

DialogStyle BaseDialogStyleToGameDialogStyle(BaseDialogStyle style) {
  switch (style) {
    case BaseDialogStyle::ConfirmOnly:
      return DialogStyle::DS_ConfirmOnly;
    case BaseDialogStyle::ComfirmCancel:
      return DialogStyle::DS_ConfirmCancel;
  }
  throw Exception("unexpeted style: " + std::to_string(static_cast<int>(style)));
}

}  // namespace dl::GameDialog
