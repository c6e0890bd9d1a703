/*
 * Ties the network pipeline and the log to the game's state and dialogs. `Init` has to come before
 * the requests and log lines that the hooks are to see. A successful reply sets the server clock
 * and then the player's data, while parked requests wait for one answer from the player. An
 * exception that reaches the log ends in `ShowFailure`, which can log the player out once its
 * dialog is closed.
 */
#include "shell/network_hooks.h"

#include <utility>

#include "data/localization/localization.h"
#include "engine/immortal.h"
#include "engine/strings.h"
#include "net/clock/server_time.h"
#include "net/http/network_manager.h"
#include "shell/game_service.h"
#include "shell/player/game_info.h"
#include "shell/settings/develop_manager.h"
#include "shell/util.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl::GameNetwork {
namespace {

constexpr std::string_view kLogoutCode = "logout";

struct State {
  bool waiteUserHandleSuspend = false;
};

// The text is taken by value because callers pass temporaries and do not wait, so the task has to
// own it.
Task<> ShowFailure(std::string text, bool thenLogOut = false) {
  try {
    co_await Util::DialogAsync(DialogStyle::DS_ConfirmOnly, "Exception", std::move(text));
  } catch (const TaskDroppedException&) {
    // Nobody closed this dialog, so no logout follows either.
    co_return;
  } catch (...) {
    // Logged as an exception, this would ask for the same broken dialog for ever.
    Log::Error("[GameNetwork] cannot show a failure: " + DescribeFailure(std::current_exception()));
  }
  // Outside the `try`, so the logout still happens when the dialog itself failed.
  if (thenLogOut) GameService::GotoLoginPageAndCleanData();
}

/// Trouble with the device's storage is for the player to mend, so it is put in the player's words.
std::string Explained(const std::string& logString) {
  // The type is cut off: "IOException: disk full" becomes the advice, an empty line and "disk
  // full".
  constexpr std::pair<std::string_view, std::string_view> kAdvice[] = {
      {"IOException: ", "storage_failed"}, {"CredentialException: ", "KX_ACCOUNT_UNREADABLE"}};
  for (const auto& [type, key] : kAdvice) {
    if (!logString.starts_with(type)) continue;
    return Localization::Get(key) + "\n\n" + logString.substr(type.size());
  }
  return logString;
}

}  // namespace

void Init() {
  NetworkManager& pipeline = NetworkManager::Stuff();
  pipeline.requestSuccessPredealHandler.Add(OnRequestSuccessPredeal);
  pipeline.anyRequestSuspendCallback.Add(OnAnyRequestSuspended);
  pipeline.addExtraParamHandler.Add(OnAddExtraParam);
  pipeline.blockInputHandler.Add(OnBlockInput);
  Log::MessageReceived().Add(OnOvraLog);
}

void OnRequestSuccessPredeal(const NetworkResult& result) {
  const NetBaseMsg& envelope = result.msgWithRetTypeIsJsonData;
  // The clock goes first, because a daily change in `cache` is filed under the day that
  // `ServerTime::Now` gives.
  ServerTime::Instance().ProtocolInit(static_cast<double>(envelope.time));
  GameInfo::Stuff().UpdateData(envelope.cache);
}

Task<> OnAnyRequestSuspended() {
  // Tests and sets the flag in one step. The guard is built only after this return, so a second
  // caller cannot clear the flag of the open question.
  if (std::exchange(Immortal<State>().waiteUserHandleSuspend, true)) co_return;
  // A logout may drop the question before it is shown.
  const struct OpenQuestion {
    ~OpenQuestion() { Immortal<State>().waiteUserHandleSuspend = false; }
  } question;

  const std::string choice = co_await Util::DialogAsync(DialogStyle::DS_ConfirmCancel, "",
                                                        Localization::Get("KX_NET_WAIT"));
  if (choice == kDialogOk) {
    NetworkManager::Stuff().RepostAllSuspendedRequest();
  } else {
    GameService::GotoLoginPageAndCleanData();
  }
}

void OnAddExtraParam(RequestForm& form) {
  if (const auto& login = GameInfo::Stuff().userGameServerInfo) {
    form.insert_or_assign(login->cookie.key, login->cookie.val);
  }
}

void OnBlockInput(bool block) {
  if (block) {
    UIEngine::Stuff().ShowFloating(FloatingName::kNetworkBlockFloating);
  } else {
    UIEngine::Stuff().HideFlaoting(FloatingName::kNetworkBlockFloating);
  }
}

void OnOvraLog(const std::string& logString, LogType type) {
  if (type != LogType::Exception || logString.starts_with("SilentException:")) return;
  if (!logString.starts_with("NetworkException:")) {
    ShowFailure(Explained(logString));
    return;
  }
  // The part after the first colon is both the code and the localization key: "NetworkException:
  // logout" gives "logout".
  const std::string_view code = Trim(Split(logString, ":")[1]);
  const std::string detail = DevelopManager::IsDebug() ? "\n" + logString : "";
  ShowFailure(Localization::Get(code) + detail, code == kLogoutCode);
}

void OnUnexpectedLogicFail(const NetworkResult& result) {
  const NetMsg<JsonData>& envelope = result.msgWithRetTypeIsJsonData;
  const std::string payload = envelope.ret.IsNone() ? "" : envelope.ret.ToString();
  ShowFailure(envelope.err.value_or("") + ": " + payload);
}

}  // namespace dl::GameNetwork
