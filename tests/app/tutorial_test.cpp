// Step tables other than the game's own, which the journeys play.

#include <fmt/core.h>

#include "app/game_fixture.h"
#include "battle/guide/guide_ctr.h"
#include "battle/guide/guide_page.h"
#include "data/tables/static_data.h"
#include "support/log_watch.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

// Plays the tutorial with a step table written in the test, while the other tables keep their
// shipped text.
class Tutorial : public test::GameFixture {
 protected:
  /// Enters the lobby with these rows as the steps.
  void Begin(std::initializer_list<std::string_view> rows) {
    // Rows are joined as id, backquote, row, with a bar before each: rows A and B give |1`A|2`B.
    // The substr(1) below drops the first bar, and would throw if there were no rows at all.
    std::string steps;
    int id = 0;
    for (const std::string_view row : rows) steps += fmt::format("|{}`{}", ++id, row);

    std::string file;
    // Appends one table as its name, a full-width backquote, its text and a full-width bar. These
    // differ from the plain signs inside the table, so the two levels cannot be confused.
    const auto add = [&](const std::string& name) {
      const std::string table =
          name == "guideStep" ? steps.substr(1) : StaticData::LoadTableStringFromResuources(name);
      file += name + "\uFF40" + table + "\uFF5C";
    };
#define DL_ADD_TABLE(name, Property, Type) add(name);
    DL_STATIC_TABLES(DL_ADD_TABLE)
#undef DL_ADD_TABLE

    Play("tap btnPlay; tap btnContinue; until MainPage; wait 0.4; pref guide true");
    // The lobby is reached before the steps are swapped in, and the guide is then started by hand
    // for the page already open.
    StaticData::Stuff().SetNetworkZolStaticDataString(file);
    GuideCtr::CheckGuide("MainPage");
  }
};

TEST_F(Tutorial, WaitsOutOfTheWayForAStepOnAnotherPageAndComesInFrontOfIt) {
  Begin({"{'type':0,'triggerPage':'MainPage'}",
         "{'type':1,'triggerPage':'ActCarnivalPage','desc':'Here','expic':'Missing'}",
         "{'type':1,'triggerPage':'MainPage','desc':'Back'}"});
  // The second step belongs to ActCarnivalPage, so the guide hides until that page opens and then
  // lies on top of it.
  Play(R"(tap btnSpecialNext; hidden GuidePage/root; tap btnCarnival;
          expect textTalk Here; stack LoginPage MainPage ActCarnivalPage GuidePage;
          hidden goGuideSpecial; tap btnNext; hidden GuidePage/root; tap btnClose;
          expect textTalk Back; tap btnNext; tap btnTabGame; stack LoginPage MainPage)");
}

TEST_F(Tutorial, GoesOnWhenTheRulesCloseOntoTheGuidePage) {
  Begin({"{'type':0,'triggerPage':'MainPage'}", "{'type':4}",
         "{'type':1,'triggerPage':'MainPage','desc':'After'}"});
  Play("tap btnSpecialNext; tap btnContinue; tap btnContinue; expect textTalk After");
}

TEST_F(Tutorial, ShowsADelayedTalkThatAnotherPageInterrupted) {
  Begin({"{'type':1,'triggerPage':'MainPage','desc':'Late','delay':1}"});
  // The other page covers the lobby for the whole second of the delay; the talk must still appear
  // after the return.
  Play("hidden textTalk; open ActCarnivalPage; wait 1; back; expect textTalk Late; tap btnNext");
}

TEST_F(Tutorial, SendsOneReportForADoubleTap) {
  Begin({"{'type':0,'triggerPage':'MainPage'}", "{'type':1,'desc':'Second'}"});
  const auto page = UIEngine::Stuff().FindPage<GuidePage>();
  // The handlers are called directly, with no driver step in between. The second tap and the skip
  // must both be ignored, or the talk would be gone or the count above 1.
  page->onNextStepClick1();
  page->onNextStepClick1();
  page->onBtnSkipClick();
  Play("expect textTalk Second; wait 1; server count /role/step/ 1");
}

TEST_F(Tutorial, CanBeSkippedWhenTheButtonToTapIsMissing) {
  Begin({"{'type':0,'triggerPage':'MainPage'}", "{'type':2,'path':'MainPage/nothing'}"});
  // No button can be found to tap, so the guide page stays open, and skipping is the way back to
  // the lobby.
  Play(R"(tap btnSpecialNext; tap btnOk; wait 1; stack LoginPage MainPage GuidePage;
          tap btnSkip; tap btnTabGame; stack LoginPage MainPage)");
  EXPECT_EQ(test::TakeComplaints("cannot find MainPage/nothing"), 1);
}

}  // namespace
}  // namespace dl
