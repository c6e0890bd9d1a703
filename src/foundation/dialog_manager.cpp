/*
 * Feeds queued questions one by one to the installed show function. AskAsync queues a request and
 * starts the loop in Drain if none is running; the loop awaits each dialog and settles that
 * request's task. Init must come before the first question.
 */
#include "foundation/dialog_manager.h"

#include <queue>

#include "engine/immortal.h"

namespace dl::DialogManager {
namespace {

struct DialogTask {
  CompletionSource<bool> tcs;
  std::any param;
};

struct State {
  std::queue<DialogTask> dialogTaskQueue;
  ShowFunction askImplementAsync;
  bool draining = false;
};

Task<> Drain() {
  State& state = Immortal<State>();
  // Set before the first wait, so that a question asked while a dialog is open only joins the
  // queue and starts no second loop.
  state.draining = true;
  while (!state.dialogTaskQueue.empty()) {
    // Taken out before the wait, since the queue may grow or be emptied while the dialog is open.
    DialogTask request = std::move(state.dialogTaskQueue.front());
    state.dialogTaskQueue.pop();
    try {
      request.tcs.SetResult(co_await state.askImplementAsync(std::move(request.param)));
    } catch (...) {
      request.tcs.SetException(std::current_exception());
    }
  }
  state.draining = false;
}

}  // namespace

void Init(ShowFunction show) {
  Immortal<State>().askImplementAsync = std::move(show);
}

Task<bool> AskAsync(std::any param) {
  State& state = Immortal<State>();
  if (!state.askImplementAsync) {
    throw Exception("ShowDialogAsync not implement, forget to calll DiaogManager.Init?");
  }
  // Drain answers through the copy in the queue, and the caller waits on the task of this one.
  const CompletionSource<bool> answer;
  state.dialogTaskQueue.push({answer, std::move(param)});
  if (!state.draining) Drain();
  return answer.GetTask();
}

Task<bool> AskAsync(BaseDialogStyle style, std::string title, std::string content) {
  return AskAsync(BaseDialogParam{std::move(title), std::move(content), style});
}

void Ask(BaseDialogStyle style, std::string title, std::string content) {
  AskAsync(style, std::move(title), std::move(content));
}

// A dialog already on show still gets its answer, as its request has left the queue.
void DropWaiting() {
  Immortal<State>().dialogTaskQueue = {};
}

}  // namespace dl::DialogManager
