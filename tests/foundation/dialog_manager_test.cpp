/*
 * Checks that dialog requests are shown one at a time, and that a request which fails does not
 * hold up those behind it. The fixture stands in for the dialogs: it notes each title as it is
 * shown and hands back a task that the test completes by hand. Completing one lets the manager
 * show the next.
 */
#include "foundation/dialog_manager.h"

#include <deque>

#include <gtest/gtest.h>

#include "support/failure.h"

namespace dl {
namespace {

class DialogQueue : public testing::Test {
 protected:
  void SetUp() override {
    DialogManager::Init([this](const std::any& param) {
      const auto* const plain = std::any_cast<BaseDialogParam>(&param);
      if (!plain) throw Exception("unknown request");
      shown += plain->title;
      return dialogs.emplace_back().GetTask();
    });
  }

  static Task<bool> Ask(std::string title) {
    return DialogManager::AskAsync(BaseDialogStyle::ComfirmCancel, std::move(title), "");
  }
  static Task<bool> AskTwice(std::string first, std::string second) {
    co_await Ask(first);
    co_return co_await Ask(second);
  }

  std::string shown;
  // Answering a dialog can add the next one before SetResult has returned. A deque leaves existing
  // elements in place when it grows at the end, where a vector might move them.
  std::deque<CompletionSource<bool>> dialogs;
};

TEST_F(DialogQueue, ShowsOneRequestAtATimeInTheOrderAsked) {
  const Task<bool> twice = AskTwice("a", "c");
  const Task<bool> once = Ask("b");
  EXPECT_EQ(shown, "a");
  // Answering a lets AskTwice go on and ask c, but b is already waiting and goes first.
  dialogs[0].SetResult(true);
  EXPECT_EQ(shown, "ab");
  dialogs[1].SetResult(false);
  dialogs[2].SetResult(true);
  EXPECT_FALSE(once.Result());
  EXPECT_TRUE(twice.Result());

  Ask("d");
  EXPECT_EQ(shown, "abcd");
}

TEST_F(DialogQueue, AFailureToShowEndsOnlyItsOwnRequest) {
  const Task<bool> failsLater = Ask("a");
  const Task<bool> failsAtOnce = DialogManager::AskAsync(7);
  const Task<bool> abandoned = Ask("b");
  const Task<bool> answered = Ask("c");

  dialogs[0].SetException(Exception("no page"));
  // By now the 7 has been refused and b is showing. Destroying its source unanswered drops b's
  // task, and c becomes the new first dialog.
  dialogs.clear();
  SettleTasks();
  ASSERT_EQ(shown, "abc");
  dialogs[0].SetResult(true);

  EXPECT_EQ(test::FailureOf([&] { failsLater.Result(); }), "no page");
  EXPECT_EQ(test::FailureOf([&] { failsAtOnce.Result(); }), "unknown request");
  EXPECT_THROW(abandoned.Result(), TaskDroppedException);
  EXPECT_TRUE(answered.Result());
}

TEST(DialogManager, RefusesToAskBeforeInit) {
  EXPECT_EQ(test::FailureOf([] { DialogManager::AskAsync(7); }),
            "ShowDialogAsync not implement, forget to calll DiaogManager.Init?");
}

}  // namespace
}  // namespace dl
