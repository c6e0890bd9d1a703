/*
 * Takes a request from its path to a reply. Dispatch first looks for a kept answer in the session;
 * failing that, Run finds the route, checks the session, and executes the command in a database
 * transaction. For a role's command the player is first brought up to date, and any loaded player
 * is saved before the commit. Refusals and other standard exceptions become error replies, which
 * are kept for resends just like successes.
 */
#include "localserver/dispatcher.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "localserver/commands/groups.h"

namespace dl::server {
namespace {

// The reference stays valid because the command tables it points into are static.
struct Route {
  const Command& command;
  std::string root;
};

/// A path is "/<root><command's path>". The root of the game server is "s" and its id, and that of
/// the platform server is the login branch.
Route FindRoute(const std::string& path) {
  static const Commands kGroups[] = {AccountCommands(), RoleCommands(), BattleCommands(),
                                     AdCommands(),      ShopCommands(), TreasureCommands(),
                                     CarnivalCommands()};
  // Searching from 1 skips the leading slash: "/guest/x" has its second slash at 6, giving the
  // root "guest" and the command path "/x".
  const std::size_t slash = path.find('/', 1);
  Require(slash != std::string::npos, error::kUnknownCommand);
  const std::string root = path.substr(1, slash - 1);
  const bool toPlatform = root == "guest" || root == "fb";
  Require(toPlatform || root == fmt::format("s{}", kServerId), error::kUnknownCommand);
  for (const Commands& group : kGroups) {
    for (const Command& command : group) {
      // The access must suit the root as well, so a platform command cannot be reached through the
      // game server's root, nor the reverse.
      if (command.path == path.substr(slash) &&
          (command.access == Access::Platform) == toPlatform) {
        return {command, root};
      }
    }
  }
  throw Refusal(error::kUnknownCommand);
}

Session* SessionOf(World& world, const Request& request) {
  return world.sessions.Find(request.Field(kCookieField));
}

/// Brings the player up to date with what has happened since the last command.
void CatchUp(Call& call) {
  call.player->BeginDay();
  // The edits are not cleared here, since the transaction may still roll back and they would be
  // lost.
  for (const World::Edit& edit : call.world.edits) edit(*call.player);
  SettleDueBattles(call);
  call.player->ReviewBooster();
}

Reply Run(World& world, const Request& request, const Session* session) {
  const Route route = FindRoute(request.path);
  const Command& command = route.command;
  const bool needsCookie = command.access == Access::Account || command.access == Access::Role;
  Require(session || !needsCookie, error::kLogout);

  Reply reply;
  Call call{request, Clock::UnixMillis(), world, world.database, world.GetTables(), route.root};
  world.database.Transact([&] {
    if (needsCookie) {
      call.guid = session->Guid();
      // This may leave the player empty for an account that has no role yet. Account commands
      // accept that; role commands are refused below.
      call.player = Player::OfAccount(world, call.guid, call.now);
    }
    if (command.access == Access::Role) {
      Require(call.player.has_value(), error::kRoleMissing);
      CatchUp(call);
    }
    reply.ret = command.run(call);
    // Without a loaded player there is nothing to save and no changes to report.
    if (!call.player) return;
    // Reviewed a second time because the command itself may have changed what the review looks at.
    call.player->ReviewBooster();
    call.player->Save();
    reply.cache = call.player->Changes();
  });
  // Reached only after the commit, so edits survive a failed command and are applied by the next
  // one.
  if (command.access == Access::Role) world.edits.clear();
  return reply;
}

}  // namespace

bool WasAnswered(World& world, const Request& request) {
  const Session* session = SessionOf(world, request);
  return session && session->FindReply(request.netid);
}

Reply Dispatch(World& world, const Request& request) {
  Session* session = SessionOf(world, request);
  if (WasAnswered(world, request)) return *session->FindReply(request.netid);

  Reply reply;
  try {
    reply = Run(world, request, session);
  } catch (const Refusal& refusal) {
    reply.err = refusal.what();
  } catch (const std::exception& failure) {
    // The client logs the payload; the server's threads have no log of their own.
    reply = {.err = std::string(error::kServerError), .ret = failure.what()};
  }
  // Without a session or a netid the reply is not kept, and a resend would run the command again.
  if (session && !request.netid.empty()) session->KeepReply(request.netid, reply);
  return reply;
}

Response Envelope(const Reply& reply) {
  JsonData envelope =
      JsonData::Object({{"err", reply.err}, {"time", Clock::UnixMillis()}, {"cache", reply.cache}});
  // A reply without a payload has no "ret" at all, rather than a null one.
  if (!reply.ret.IsNone()) envelope.Set("ret", reply.ret);
  return {.body = envelope.ToJson()};
}

}  // namespace dl::server
