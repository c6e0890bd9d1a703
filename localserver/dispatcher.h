/// The road of every command: find it, check its caller, and run it once, in one transaction.
#pragma once

#include "localserver/request.h"
#include "localserver/sessions.h"

namespace dl::server {

class World;

/// Whether this is a resend of a command that has had its answer.
bool WasAnswered(World& world, const Request& request);

/// Never throws: a failure is a reply with an error code.
Reply Dispatch(World& world, const Request& request);

/// The reply as it goes on the wire, stamped with the present time.
Response Envelope(const Reply& reply);

}  // namespace dl::server
