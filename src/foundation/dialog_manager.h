/// The queue of questions to the player. They are shown one at a time, in the order asked, by a
/// function that start-up installs.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/task.h"

namespace dl {

enum class BaseDialogStyle { ConfirmOnly, ComfirmCancel };

/// The plain request, for the rooms that lie below the dialog page.
struct BaseDialogParam {
  std::string title;
  std::string content;
  BaseDialogStyle style = BaseDialogStyle::ConfirmOnly;
};

namespace DialogManager {

/// Shows one request, and completes with the answer once its dialog has closed.
using ShowFunction = std::function<Task<bool>(std::any param)>;

void Init(ShowFunction show);

/// True for confirm. When the show function fails, so does this one request, and the next is shown.
Task<bool> AskAsync(std::any param);
Task<bool> AskAsync(BaseDialogStyle style, std::string title, std::string content);

/// For a caller that does not care about the answer.
void Ask(BaseDialogStyle style, std::string title, std::string content);

/// Forgets the requests that have not been shown yet. Their tasks are dropped.
void DropWaiting();

}  // namespace DialogManager
}  // namespace dl
