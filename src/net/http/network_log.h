/// The log lines of requests and replies, and the one place that keeps credentials out of them.
///
/// A credential is the value of a field with a secret name. Once posted it is known for the rest
/// of the run, so it is masked too wherever a server quotes it back.
#pragma once

#include <string>
#include <string_view>

#include "net/http/request_form.h"

namespace dl::NetworkLog {

/// Adds to the secret names. The login cookie's is the game server's choice.
void KeepSecret(const std::string& fieldName);

void Send(std::string_view url, RequestForm form);
void Reply(int commandId, std::string_view url, double seconds, std::string_view body);

/// What may be logged of a text that came in the reply to a command. Of a login's reply that is
/// nothing, since it brings credentials that are not known yet.
std::string Quotable(int commandId, std::string_view text);

}  // namespace dl::NetworkLog
