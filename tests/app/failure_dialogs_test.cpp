/*
 * Drives the whole game to check how a failure nobody handles reaches the player. Failures go to
 * ReportFailure by hand, and the driver's script then reads and closes the dialogs one after
 * another, in the order of the reports. TakeComplaints finally counts what was logged.
 */
#include <gmock/gmock.h>

#include "app/game_fixture.h"
#include "foundation/exceptions.h"
#include "localserver/local_server.h"
#include "shell/game_service.h"
#include "shell/login/bind_service.h"
#include "shell/player/game_info.h"
#include "support/log_watch.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using FailureDialogs = test::GameFixture;
using test::TakeComplaints;

template <class Failure>
void LeaveUnhandled(const Failure& failure) {
  ReportFailure(std::make_exception_ptr(failure));
}

TEST_F(FailureDialogs, ShowACodesTextAnyOtherFailureRawAndNothingForASilentOne) {
  LeaveUnhandled(SilentException("trouble"));
  LeaveUnhandled(NetworkException("server_busy:more: trouble"));
  LeaveUnhandled(NoisyException("Tag", "code", "trouble"));
  Play("pref debug true");
  LeaveUnhandled(NetworkException("unknown: trouble"));
  Play(R"(expect textInfo The server is busy. Please try again in a moment.; tap btnOk;
          expect textInfo NoisyException: Tag:code:trouble; tap btnOk;
          expect textInfo unknown\nNetworkException: unknown: trouble; tap btnOk; stack LoginPage)");
  // Four failures were reported and three dialogs shown: the silent one is still logged.
  EXPECT_EQ(TakeComplaints("trouble"), 4);
}

TEST_F(FailureDialogs, TheCodeLogoutSweepsEverythingElseAway) {
  Play("tap btnPlay; until RoleCreatPage; server drop /getter/data/daily");
  // Holds the name of the form field, not its value. It is read before the logout, because the
  // check on the next login still needs it.
  const std::string cookie = GameInfo::Stuff().userGameServerInfo.value().cookie.key;

  // Under the dialog lie the consent sheet and the blocker; behind it wait two more dialogs.
  BindService::BindFaceBookAsync();
  UIEngine::Stuff().OpenBlock();
  LeaveUnhandled(NetworkException("logout: "));
  LeaveUnhandled(NetworkException("logout: "));
  // The server drops this request, so its future stays open until the logout ends it with a
  // SilentException. The count of 1 shows that it was not sent again.
  const auto parked = GameService::RequestDailyDataAsync();
  Play("wait 1; server count /getter/data/daily 1; tap btnOk; wait 1; stack LoginPage");
  EXPECT_THROW(parked.Result(), SilentException);
  EXPECT_FALSE(UIEngine::Stuff().IsInputBlocked());

  // The resend question was among those dropped, and can be asked again.
  Play("server drop /guest/login/; tap btnPlay; tap btnOk; until RoleCreatPage");
  EXPECT_EQ(driver.Server().Received("/guest/login/").back().Field(cookie), "");
  EXPECT_EQ(TakeComplaints("logout"), 2);
}

}  // namespace
}  // namespace dl
