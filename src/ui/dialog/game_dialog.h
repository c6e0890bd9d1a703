/// Turns the requests of `DialogManager`'s queue into the `Dialog` page.
///
///     if (co_await DialogManager::AskAsync(GameDialogArg{.style = …, .content = …})) …
#pragma once

#include <any>
#include <string>

#include "engine/task.h"
#include "foundation/callbacks.h"
#include "foundation/dialog_manager.h"
#include "ui/dialog/dialog_style.h"

namespace dl {

struct GameDialogArg {
  DialogStyle style = DialogStyle::DS_ConfirmOnly;
  std::string title;        ///< A text key; "KX_NOTICE" when empty.
  std::string content;      ///< Shown as it is.
  StringCallBack callback;  ///< Hears "ok" or "cancel", before the next request is shown.
  bool hasAd = false;
  std::string left;  ///< The text keys of the buttons; cancel and confirm when empty.
  std::string right;
  bool reverse = false;  ///< The left button confirms and the right one cancels.
};

namespace GameDialog {

/// Installs `ShowDialogAsync` as the queue's show function.
void Init();

/// Takes a `GameDialogArg` or a `BaseDialogParam`.
Task<bool> ShowDialogAsync(std::any arg);

/// Shows the page, past the queue. Only the player ends it: when the page is taken away
/// unanswered, the question is asked again as soon as no other is up.
Task<bool> DialogAsync(DialogStyle style, std::string title, std::string content, bool hasAd,
                       std::string left, std::string right, bool reverse);

DialogStyle BaseDialogStyleToGameDialogStyle(BaseDialogStyle style);

}  // namespace GameDialog
}  // namespace dl
