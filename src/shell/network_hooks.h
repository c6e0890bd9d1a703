/// What the game does around every request, and about every failure that nobody handled.
#pragma once

#include <string>

#include "engine/log.h"
#include "engine/task.h"
#include "net/http/net_msg.h"
#include "net/http/request_form.h"

namespace dl::GameNetwork {

/// At start-up: installs the five hooks below.
void Init();

/// Keeps the server clock and the player's data in step with the reply.
void OnRequestSuccessPredeal(const NetworkResult& result);
/// Asks whether to resend what is parked, one question at a time. Giving up logs out.
Task<> OnAnyRequestSuspended();
/// Adds the login cookie, from the game-server login until logout.
void OnAddExtraParam(RequestForm& form);
/// Shows and hides the wait overlay.
void OnBlockInput(bool block);
/// Turns a logged exception into a dialog. Closing that of the code "logout" logs out.
void OnOvraLog(const std::string& logString, LogType type);

/// Shows a refusal's code and payload as they came.
void OnUnexpectedLogicFail(const NetworkResult& result);

}  // namespace dl::GameNetwork
