/*
 * Asks questions through the dialog manager and answers them by tapping controls or pressing the
 * back key. The questions form a queue: each is shown as a page on top of the stack, and its task
 * completes when that page is answered. The tests disturb this path with throwing callbacks,
 * failing pages and listeners, and changes to the page stack, and then check the answers, the
 * remaining pages and the logged complaints. The last test drives the older dialog page directly,
 * without the queue.
 */
#include "ui/dialog/dialog.h"

#include <vector>

#include "engine/resources.h"
#include "engine/templates/register.h"
#include "foundation/exceptions.h"
#include "support/log_watch.h"
#include "ui/dialog/dialog_banner.h"
#include "ui/dialog/dialog_ex.h"
#include "ui/dialog/game_dialog.h"
#include "ui/floatings/network_block_floating.h"
#include "ui_fixture.h"

namespace dl {
namespace {

using enum DialogStyle;
using testing::ElementsAre;

/// Fails each time that a closing dialog uncovers it.
class Brittle : public Page {
  void OnNavigatedTo() override {
    // False when the page is first opened, so the test can put it on the stack without a failure.
    if (RevealedByDialog()) throw Exception("brittle");
  }

  DL_COMPONENT(Brittle, Page)
};

/// Counts how often it is told that it has come to the top.
class Counted : public Page {
 public:
  // Static, so it can be read without the page and goes on counting when the page is pooled.
  static inline int arrivals = 0;

 private:
  void OnNavigatedTo() override { ++arrivals; }

  DL_COMPONENT(Counted, Page)
};

class Dialogs : public test::UiFixture {
 protected:
  Dialogs() {
    Resources::Provide("Pages/A.xml", "<Node/>");
    Resources::Provide("Pages/B.xml", "<Panel/>");
    GameDialog::Init();
    // Page A lies under the dialogs, so a stack of just "A" means that no dialog is left.
    Ui().Forward("A");
  }

  static Task<bool> Ask(GameDialogArg arg) { return DialogManager::AskAsync(std::move(arg)); }
};

TEST_F(Dialogs, EachControlGivesTheAnswerOfItsStyle) {
  // Reversing swaps the answers of the two buttons, but the back key still answers false. With the
  // confirm-only style every way out answers true.
  const struct {
    DialogStyle style;
    bool reverse;
    const char* control;  ///< Null for the back key.
    bool answer;
  } cases[] = {
      {DS_ConfirmOnly, false, "btnOk", true},        {DS_ConfirmOnly, false, "btnClose", true},
      {DS_ConfirmOnly, false, nullptr, true},        {DS_ConfirmCancel, false, "btnOk", true},
      {DS_ConfirmCancel, false, "btnCancel", false}, {DS_ConfirmCancel, true, "btnOk", false},
      {DS_ConfirmCancel, true, "btnCancel", true},   {DS_ConfirmCancel, true, nullptr, false},
      {DS_CancelConfirm, true, "btnClose", false},
  };
  for (const auto& [style, reverse, control, answer] : cases) {
    SCOPED_TRACE(control ? control : "back key");
    const Task<bool> task = Ask({.style = style, .reverse = reverse});
    EXPECT_EQ(Scene::Find("btnCancel") != nullptr, style != DS_ConfirmOnly);
    control ? Tap(control) : Ui().GlobleBack();
    // Read without running a frame, so the answer must be there as soon as the control is used.
    EXPECT_EQ(task.Result(), answer);
    EXPECT_THAT(Ui().PageNames(), ElementsAre("A"));
  }

  const Task<bool> task = Ask({.style = DS_CancelConfirm});
  // This style does not accept the back key, so the question stays open.
  Ui().GlobleBack();
  EXPECT_FALSE(task.IsDone());
}

TEST_F(Dialogs, TheQueueGoesOnAfterTheCallbackEvenWhenThatOrARequestFails) {
  std::string heard;
  // Hearing "ok over A" shows that the dialog has left the stack before the callback runs.
  const auto first = Ask({.title = "No key", .callback = [&](const std::string& choice) {
                            heard = choice + " over " + Ui().Top()->Name();
                            throw Exception("clumsy");
                          }});
  // A bare number is no valid request; its task fails by itself and the question behind it still
  // gets its turn.
  const auto odd = DialogManager::AskAsync(7);
  const auto last = DialogManager::AskAsync(BaseDialogStyle::ComfirmCancel, "", "KX_NOTICE");

  EXPECT_EQ(TextOf("textTitle"), "No key");
  Tap("btnOk");
  EXPECT_EQ(heard, "ok over A");
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(test::TakeComplaints("clumsy"), 1);
  EXPECT_THROW(odd.Result(), SilentException);

  // The empty title is replaced by a default one.
  EXPECT_EQ(TextOf("textTitle"), "Notice");
  EXPECT_EQ(TextOf("textInfo"), "KX_NOTICE");
  Tap("btnCancel");
  EXPECT_FALSE(last.Result());
}

TEST_F(Dialogs, APageThatFailsAsTheDialogClosesHoldsUpNoFurtherQuestion) {
  RegisterComponents<Brittle>();
  Resources::Provide("Pages/Brittle.xml", "<Brittle/>");
  Ui().Forward("Brittle");
  const Task<bool> first = Ask({.content = "One"});
  const Task<bool> second = Ask({.style = DS_ConfirmCancel, .content = "Two"});

  Tap("btnOk");
  // The page's exception goes to the log and does not reach the task of the answered question.
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(TextOf("textInfo"), "Two");
  Tap("btnCancel");
  EXPECT_FALSE(second.Result());
  EXPECT_THAT(Ui().PageNames(), ElementsAre("A", "Brittle"));
  // One complaint in all, although two dialogs were closed above this page.
  EXPECT_EQ(test::TakeComplaints("brittle"), 1);
}

TEST_F(Dialogs, APageIsToldAgainAfterAFailureOfTheTopPageListener) {
  RegisterComponents<Counted>();
  Resources::Provide("Pages/Counted.xml", "<Counted/>");
  std::vector<Task<bool>> failuresShown;
  const Subscription listener = Ui().TopPageChanged.Add([&](const Page& page) {
    // Dialogs change the top page as well; without this test, each one shown here would ask for
    // another.
    if (page.Name() != "Counted") return;
    // As the game's failure hook would, the failure is shown in a dialog.
    failuresShown.push_back(Ask({.content = "It failed"}));
    throw Exception("listener");
  });

  Ui().Forward("Counted");
  EXPECT_EQ(Counted::arrivals, 1);
  Tap("btnOk");
  // Closing the dialog tells the page again but not the listener, so the count of shown failures
  // stays at one.
  EXPECT_EQ(Counted::arrivals, 2);
  EXPECT_EQ(failuresShown.size(), 1U);
  EXPECT_THAT(Ui().PageNames(), ElementsAre("A", "Counted"));
  EXPECT_EQ(test::TakeComplaints("listener"), 1);

  Ui().Forward("B");
  // Coming back from another page does call the listener again, which opens a second dialog.
  Ui().Back();
  EXPECT_EQ(Counted::arrivals, 3);
  EXPECT_EQ(failuresShown.size(), 2U);
  EXPECT_EQ(test::TakeComplaints("listener"), 1);
  // The listener refers to locals of this test, so it has to go before they do.
  Ui().TopPageChanged.Remove(listener);
}

TEST_F(Dialogs, AQuestionStaysAnswerableWhateverHappensMeanwhile) {
  // Each entry covers, removes or destroys the shown dialog in another way, or puts another dialog
  // or a block over it.
  const std::function<void()> mishaps[] = {
      [] { Ui().Forward("B"); },
      [] { Ui().Back(); },
      [] { Ui().Forward("B"), Ui().BackTo("A"); },
      [] { Ui().RemoveFromStack<Dialog>(); },
      [] { Ui().DestroyFromPool("Dialog"); },
      [] { Ui().Top()->Object().Destroy(); },
      [] {
        GameDialog::DialogAsync(DS_ConfirmOnly, "", "Me first", false, "", "", false);
        Tap("btnOk");
      },
      [] { Ui().OpenBlock(), Ui().ShowFloating<NetworkBlockFloating>(); }};
  for (const auto& mishap : mishaps) {
    // The difference of the addresses is the index, which names the failing mishap.
    SCOPED_TRACE(&mishap - mishaps);
    const Task<bool> task = Ask({.style = DS_ConfirmCancel, .content = "Sure?"});
    mishap();
    // Gives the manager a few frames to bring the question back to the top.
    test::RunFrames(3);
    ASSERT_FALSE(task.IsDone());
    EXPECT_EQ(TextOf("textInfo"), "Sure?");

    // Some mishaps leave extra pages that stay for the later rounds, so the count is compared with
    // itself and not with a fixed stack.
    const int pages = Ui().PagesCount();
    Tap("btnOk");
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(Ui().PagesCount(), pages - 1);
  }
}

TEST_F(Dialogs, TheCardGrowsWithItsTextButKeepsItsButtonsOnScreen) {
  float lastHeight = 0;
  for (const std::size_t letters : {5, 300, 20'000}) {
    const Task<bool> task = Ask({.content = std::string(letters, 'w')});
    test::RunSeconds(0.3);
    const float height = Part("card").Size().y;
    // Compares with the height of the shorter text and stores the new one for the next round.
    EXPECT_GT(height, std::exchange(lastHeight, height));
    EXPECT_LT(height, Scene::kDesignSize.y);
    // Even with 20,000 letters the button must still be there to tap.
    Tap("btnOk");
    EXPECT_TRUE(task.IsDone());
  }
}

TEST_F(Dialogs, ABannerIsWantedOnlyUntilItsDialogCloses) {
  std::function<bool()> stillWanted;
  int releases = 0;
  DialogBanner::Hooks() = {[&](auto wanted) { stillWanted = wanted; }, [&] { ++releases; }};

  // The tasks are dropped, but both questions stay in the queue.
  Ask({});
  Ask({.hasAd = true});
  // Still empty, because the question with the banner waits behind the first and has not asked for
  // one.
  EXPECT_FALSE(stillWanted);
  Tap("btnOk");
  EXPECT_TRUE(stillWanted());
  Tap("btnOk");
  EXPECT_FALSE(stillWanted());
  // Both closings release, also that of the dialog without a banner.
  EXPECT_EQ(releases, 2);
}

TEST_F(Dialogs, TheOlderPageLaysOutOnlyTheStylesItKnows) {
  std::string heard;
  Ui().Forward<DialogEx>()->SetInfo(
      DS_ConfirmOnly, "", "body", [&](const std::string& choice) { heard = choice; }, "", false);
  EXPECT_EQ(TextOf("textTitle"), "Notice");
  const Vec2 alone = Part("btnOk").LocalPosition();
  // With a single button, the back key counts as that button.
  Ui().GlobleBack();
  EXPECT_EQ(heard, "ok");

  // The pooled page comes back as the last style left it.
  Ui().Forward<DialogEx>()->SetInfo(DS_CancelConfirm, "", "body", "");
  EXPECT_EQ(Part("btnOk").LocalPosition(), alone);
  EXPECT_EQ(Scene::Find("btnCancel"), nullptr);
  // The back key does not close the page in this style, so the button has to.
  Ui().GlobleBack();
  EXPECT_THAT(Ui().PageNames(), ElementsAre("A", "DialogEx"));
  Tap("btnOk");
  EXPECT_THAT(Ui().PageNames(), ElementsAre("A"));
}

}  // namespace
}  // namespace dl
