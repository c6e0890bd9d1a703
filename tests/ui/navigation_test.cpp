/*
 * Drives the page stack with probe pages that write every callback into one shared log. A test
 * opens a starting stack, performs an operation and compares the log and the remaining stack with
 * what is expected. Reactions hook into the same log, so a test can navigate or throw from inside
 * a chosen callback. Open resets reactions, pages, pool and log, in that order, and has to come
 * before reactions are set.
 */
#include <functional>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/resources.h"
#include "engine/strings.h"
#include "engine/templates/register.h"
#include "foundation/update_manager.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "ui/admission.h"
#include "ui/components.h"
#include "ui/scoped_block.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Holds the calls in the order they were made, separated by spaces, as in "A.From B.Active".
std::string calls;
/// What to do, once, when a call such as "A.To" is made.
std::map<std::string, std::function<void()>> reactions;

// Logs first and reacts second, so calls caused by a reaction appear after the one that set it
// off. The reaction is taken out of the map before it runs; it can therefore cause the same call
// again without repeating itself, and stays alive even if the map changes.
void Record(const View& view, const std::string& call, const std::string& detail = {}) {
  const std::string name = view.Name() + "." + call;
  calls += (calls.empty() ? "" : " ") + name + detail;
  if (auto reaction = reactions.extract(name)) reaction.mapped()();
}

// The base is a parameter so that pages and floatings log their common callbacks in the same way.
template <class Base>
class Probe : public Base {
 public:
  void OnCreate() override { Record(*this, "Create"); }
  void OnActive() override { Record(*this, "Active"); }
  void OnInactive() override { Record(*this, "Inactive"); }
  void OnParamChanged() override { Record(*this, "Param"); }
};

class ProbePage : public Probe<Page> {
 public:
  std::function<Task<>()> load;

  void OnNavigatedTo() override {
    // Indexed by the value of LastArrival(), so the texts must keep the order of that enumeration.
    constexpr const char* kReasons[] = {"(opened)", "(returned)", "(page)", "(dialog)"};
    Record(*this, "To", kReasons[static_cast<int>(LastArrival())]);
    // The load starts after logging, so a reaction to "To" runs before it.
    if (load) LoadOnArrival(load);
  }
  // A page covered by a dialog is still in front when it is told, which sets this case apart from
  // being covered by a page or closed.
  void OnNavigatedFrom() override { Record(*this, "From", IsInFront() ? "(dialog)" : ""); }
  void OnResult(const std::any& result) override {
    // A result that is not a string is logged as empty text, the same as no result.
    Record(*this, "Result", ValueAs<std::string>(result).value_or(""));
  }
  void OnPush() override { Record(*this, "Push"); }
  void OnPop() override { Record(*this, "Pop"); }
  bool OnGlobleBack() override {
    Record(*this, "Key");
    // False means the key was not handled, and the engine goes on to close the page.
    return false;
  }

  DL_COMPONENT(ProbePage, Page)
};

class ProbeFloating : public Probe<Floating> {
  DL_COMPONENT(ProbeFloating, Floating)
};

UIEngine& Ui() {
  return UIEngine::Stuff();
}

/// A, B and C are full screens, O and P are overlays, and D is a dialog.
class Navigation : public testing::Test {
 protected:
  Navigation() {
    RegisterUiComponents();
    RegisterComponents<ProbePage, ProbeFloating>();
    for (const char* name : {"A", "B", "C"}) Provide(name, "");
    for (const char* name : {"O", "P"}) Provide(name, "Overlay='true'");
    Provide("D", "Overlay='true' isDialog='true'");
    Resources::Provide("Floatings/F.xml", "<ProbeFloating blocksInput='true'/>");
    // The handler is added for each test, so one left over from an earlier test would log every
    // Event twice.
    Ui().TopPageChanged.Add([](Page& page) { Record(page, "Event"); });
  }

  static void Provide(const std::string& name, const std::string& attributes) {
    Resources::Provide("Pages/" + name + ".xml", "<ProbePage " + attributes + "/>");
  }

  /// Starts afresh with these pages open, bottom first.
  static void Open(std::string_view names) {
    // Leftover reactions must go first, or closing the old pages would trigger them. The log is
    // cleared last so that it holds nothing of this setup.
    reactions.clear();
    for (const std::string& name : Ui().PageNames()) Ui().DestroyFromPool(name);
    Ui().DestroyPooledPages();
    for (const std::string_view name : Words(names)) Ui().Forward(name);
    calls.clear();
  }

  /// The open pages, bottom first, with the hidden ones in brackets.
  static std::string Stack() {
    std::string text;
    for (const std::string& name : Ui().PageNames()) {
      text += Ui().FindPage(name)->IsShown() ? name : "[" + name + "]";
    }
    return text;
  }
};

TEST_F(Navigation, EachOperationTellsThePagesInItsOrder) {
  // Each row gives the starting stack, the operation, the exact log and the final stack. A full
  // screen hides what lies below it, an overlay does not. BackTo passes no Result on, whereas Back
  // does. A page that was already hidden gets Pop without Inactive, as B does when BackTo skips
  // it. Under a dialog, a new page goes in below it and hears To followed at once by From(dialog).
  const struct {
    const char* open;
    void (*operation)();
    const char* calls;
    const char* stack;
  } cases[] = {
      {"A", [] { Ui().Forward("B"); },
       "B.Create B.Param A.From B.Active A.Inactive B.Push B.To(opened) B.Event", "[A]B"},
      {"A B O", [] { Ui().Forward("P"); },
       "P.Create P.Param O.From P.Active P.Push P.To(opened) P.Event", "[A]BOP"},
      {"A B", [] { Ui().Back("!"); },
       "B.Inactive B.From B.Pop A.Active A.To(page) A.Event A.Result!", "A"},
      {"A", [] { Ui().Back(); }, "A.Inactive A.From A.Pop", ""},
      {"", [] { Ui().Back(); }, "", ""},
      {"A B O", [] { Ui().BackTo("A"); },
       "O.Inactive O.From O.Pop B.Inactive B.Pop A.Active A.To(returned) A.Event", "A"},
      {"A B", [] { Ui().ForwardOrBackTo("B"); }, "", "[A]B"},
      {"A B", [] { Ui().BackTo("C"); }, "", "[A]B"},
      {"A B O", [] { Ui().RemoveFromStack("B"); }, "B.Inactive B.Pop A.Active", "AO"},
      {"A O", [] { Ui().RemoveFromStack("O"); },
       "O.Inactive O.From O.Pop A.To(page) A.Event A.Result", "A"},
      {"A B", [] { Ui().Replace("O"); },
       "O.Create B.Inactive B.From B.Pop O.Active O.Push O.To(opened) A.Active", "AO"},
      {"A B", [] { Ui().DestroyFromPool("B"), Ui().Forward("B"); },
       "B.Inactive B.Pop A.Active "
       "B.Create B.Param A.From B.Active A.Inactive B.Push B.To(opened) B.Event",
       "[A]B"},
      {"A O", [] { Ui().GlobleBack(); },
       "O.Key O.Inactive O.From O.Pop A.To(page) A.Event A.Result", "A"},
      {"", [] { Ui().ShowFloating("F"), Ui().ShowFloating("F"), Ui().HideFlaoting("F"); },
       "F.Create F.Param F.Active F.Param F.Inactive", ""},

      // Under a dialog.
      {"A", [] { Ui().Forward("D"); },
       "D.Create D.Param A.From(dialog) D.Active D.Push D.To(opened) D.Event", "AD"},
      {"A D", [] { Ui().Top()->Close("!"); },
       "D.Inactive D.From D.Pop A.To(dialog) A.Event A.Result!", "A"},
      {"A D", [] { Ui().Forward("B"); },
       "B.Create B.Param A.From B.Active A.Inactive B.Push B.To(opened) B.From(dialog)", "[A]BD"},
      {"A B D", [] { Ui().Back(); },
       "B.Inactive B.From B.Pop A.Active A.To(page) A.From(dialog) A.Result", "AD"},
      {"A B C D", [] { Ui().BackTo("A"); },
       "C.Inactive C.From C.Pop B.Pop A.Active A.To(returned) A.From(dialog)", "AD"},
      {"A B C D", [] { Ui().FindPage("B")->Close(); }, "B.Pop", "[A]CD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calls);
    Open(c.open);
    c.operation();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(Stack(), c.stack);
  }
}

TEST_F(Navigation, AnyNavigationFromInsideAnyCallLeavesASoundStack) {
  // Three pages, eight calls, nine outer and nine inner operations make 1944 combinations. In some
  // the chosen call never comes; then the outer operation alone is checked.
  const std::function<void()> operations[] = {
      [] { Ui().ForwardOrBackTo("C"); }, [] { Ui().ForwardOrBackTo("P"); },
      [] { Ui().ForwardOrBackTo("D"); }, [] { Ui().Back(); },
      [] { Ui().BackTo("A"); },          [] { Ui().RemoveFromStack("B"); },
      [] { Ui().DestroyFromPool("B"); }, [] { Ui().DestroyFromPool("C"); },
      [] { Ui().DestroyPooledPages(); }};
  for (const char* page : {"B.", "C.", "O."}) {
    for (const char* call :
         {"Create", "Param", "Active", "Inactive", "Push", "Pop", "To", "From"}) {
      for (const auto& outer : operations) {
        for (const auto& inner : operations) {
          Open("A B O");
          // Set after Open, which clears the reactions and would otherwise fire this one during
          // setup.
          reactions[std::string(page) + call] = inner;
          outer();
          // Placed after the operation so that a failure prints the calls that led to it.
          SCOPED_TRACE(calls);
          const auto names = Ui().PageNames();
          // Walking down from the top, pages are visible up to and including the first that is not
          // an overlay. In A B O both O and B show, and A is hidden.
          bool visible = true;
          for (auto name = names.rbegin(); name != names.rend(); ++name) {
            const Ref<Page> open = Ui().FindPage(*name);
            ASSERT_EQ(std::ranges::count(names, *name), 1);
            ASSERT_EQ(open->IsShown(), visible);
            // With a dialog open two pages count as in front: the dialog on top and the page it
            // covers.
            ASSERT_EQ(open->IsInFront(), open == Ui().Top() || open == Ui().Front()) << *name;
            visible &= open->Overlay;
          }
          // Work put off to a later frame is run here, before the next combination begins.
          test::RunFrames();
        }
      }
    }
  }
}

TEST_F(Navigation, APageThatDestroysItselfOnArrivalGivesWayToTheOneBelow) {
  Open("A");
  // B destroys its own object while Forward is still telling it of its arrival. Forward must then
  // return an empty reference, and A must be shown and told as if B had been closed.
  reactions["B.To"] = [] { Ui().Top()->Object().Destroy(); };
  EXPECT_FALSE(Ui().Forward("B"));
  EXPECT_THAT(calls, testing::EndsWith("B.To(opened) A.Active A.To(page) A.Event"));
}

TEST_F(Navigation, RefusesWhatCannotBeOpenedBeforeAnythingChanges) {
  Open("A");
  EXPECT_THAT(
      [] { Ui().Forward("A"); },
      ThrowsMessage<Exception>(StrEq("page: A already in stack, can't navigate, try use BackTo")));
  EXPECT_THAT([] { Ui().Forward("X"); },
              ThrowsMessage<Exception>(StrEq("Page prefab: X not found")));
  // A missing floating is only logged and yields an empty reference, whereas a missing page
  // throws.
  EXPECT_FALSE(Ui().ShowFloating("X"));
  EXPECT_EQ(test::TakeComplaints("control prefab:X not found"), 1);
  // An empty log shows that A was not told it was being left, even though three openings were
  // tried.
  EXPECT_EQ(calls, "");

  // Counting starts at 1 because A already takes a place, so the loop fills the stack exactly and
  // B is one too many.
  for (int i = 1; i < PageStack::kCapacity; ++i) {
    Resources::Provide(fmt::format("Pages/{}.xml", i), "<Node/>");
    Ui().Forward(std::to_string(i));
  }
  EXPECT_THAT([] { Ui().Forward("B"); }, ThrowsMessage<Exception>(testing::HasSubstr("50 pages")));
}

TEST_F(Navigation, ReusesAClosedPageUntilThePoolIsDropped) {
  Open("A O P");
  const Ref<Page> first = Ui().FindPage("O");
  first->Object().SetAnchoredPosition({5, 5});
  Ui().BackTo("A");

  // P is opened first so that the reused O has to be moved above it; in the first round O lay
  // below P.
  Ui().Forward("P");
  EXPECT_EQ(Ui().Forward("O", "again"), first);
  EXPECT_EQ(first->ParamAs<std::string>(), "again");
  // The position set before closing must not survive the reuse.
  EXPECT_EQ(first->Object().AnchoredPosition(), Vec2());
  EXPECT_GT(first->Object().SiblingIndex(), Ui().FindPage("P")->Object().SiblingIndex());

  // The pool is dropped from inside BackTo, when the closed pages have only just left the stack.
  // They must be destroyed all the same, which empties the reference held here.
  reactions["A.To"] = [] { Ui().DestroyPooledPages(); };
  Ui().BackTo("A");
  EXPECT_FALSE(first);
  EXPECT_TRUE(Ui().Forward("O"));
}

TEST_F(Navigation, OnlyADialogHearsTheBackKeyWhileInputIsBlocked) {
  const std::function<void(bool)> blockers[] = {
      [](bool on) { on ? Ui().OpenBlock() : Ui().CloseBlock(); },
      [](bool on) { on ? void(Ui().ShowFloating("F")) : Ui().HideFlaoting("F"); }};
  for (const auto& block : blockers) {
    Open("A B D");
    block(true);
    // The first key press closes dialog D. The second would close B, but B is no dialog, so the
    // block holds it back.
    Ui().GlobleBack();
    Ui().GlobleBack();
    EXPECT_THAT(Ui().PageNames(), ElementsAre("A", "B"));
    block(false);
    Ui().GlobleBack();
    EXPECT_THAT(Ui().PageNames(), ElementsAre("A"));
  }
}

TEST_F(Navigation, TheLastGuardLowersTheBlockerUnlessItWasLoweredSince) {
  std::optional<ScopedBlock> first(std::in_place);
  std::optional<ScopedBlock> second(std::in_place);
  // The blocker stays up while the second guard lives, whichever guard was made first.
  first.reset();
  EXPECT_TRUE(Ui().IsInputBlocked());
  second.reset();
  EXPECT_FALSE(Ui().IsInputBlocked());

  first.emplace();
  // Lowering by hand cancels the first guard's hold. Its later reset must not take down the
  // blocker that the second guard has raised since.
  Ui().CloseBlock();
  second.emplace();
  first.reset();
  EXPECT_TRUE(Ui().IsInputBlocked());
  second.reset();
  EXPECT_FALSE(Ui().IsInputBlocked());
}

TEST_F(Navigation, AClosingDialogRepeatsOnlyALoadThatSucceeded) {
  Open("A");
  std::vector<CompletionSource<>> loads;
  // Set after A has already arrived, so the count of loads starts from 0. Each source stays
  // pending until the test settles it.
  dynamic_cast<ProbePage&>(*Ui().Top()).load = [&] { return loads.emplace_back().GetTask(); };
  // Opens a page over A and closes it at once, then returns how many loads have started so far.
  const auto coverWith = [&](const char* name) {
    Ui().Forward(name)->Close();
    return loads.size();
  };

  // Returning from full page B starts a load each time, even after a failure. Returning from
  // dialog D starts one only if the last load succeeded: not while the first is pending, nor after
  // it fails, but after the second succeeds, which makes three.
  EXPECT_EQ(coverWith("B"), 1);
  EXPECT_EQ(coverWith("D"), 1);
  loads[0].SetException(Exception("no luck"));
  EXPECT_EQ(coverWith("D"), 1);
  EXPECT_EQ(coverWith("B"), 2);
  loads[1].SetResult();
  EXPECT_EQ(coverWith("D"), 3);
  test::RunFrames();
  EXPECT_EQ(test::TakeComplaints("no luck"), 1);
}

TEST_F(Navigation, APageThatThrewOnArrivalIsNotToldAgainWhenTheErrorDialogCloses) {
  Open("A");
  reactions["B.To"] = [] { throw Exception("broken"); };
  Ui().Forward("B");
  EXPECT_EQ(test::TakeComplaints("broken"), 1);

  Ui().Forward("D")->Close();
  // B receives the dialog's result but no second To, which could throw again and open the error
  // dialog in an endless round.
  EXPECT_THAT(calls, testing::EndsWith("D.Pop B.Result"));
  // The failed arrival must not trap the user: the back key still closes B.
  Ui().GlobleBack();
  EXPECT_EQ(Stack(), "A");
}

TEST_F(Navigation, ARunningTransitionShutsTheWayBackButNotTheWayOn) {
  Open("A B C");
  const auto transition = std::make_shared<Admission>();
  Ui().Back({}, transition);
  Ui().Back();
  // A is open, so this call would go back and is refused. O is not open, so the same method goes
  // forward and is allowed.
  EXPECT_FALSE(Ui().ForwardOrBackTo("A"));
  EXPECT_FALSE(Ui().Replace("C"));
  EXPECT_TRUE(Ui().ForwardOrBackTo("O"));
  EXPECT_EQ(Stack(), "[A]BO");

  // The first update sees the transition still running, the second sees it finished, and only then
  // does going back work again.
  UpdateManager::Update();
  transition->finished = true;
  UpdateManager::Update();
  EXPECT_TRUE(Ui().BackTo("A"));
}

}  // namespace
}  // namespace dl
