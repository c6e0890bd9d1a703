// The platform server, and the login to the game server.
#include "localserver/commands/groups.h"
#include "platform/crypto.h"

namespace dl::server {
namespace {

/// How the tokens of the social network's stand-in begin.
constexpr std::string_view kSocialTokenPrefix = "standin-";

// A row of the table: the hash of a credential, the branch it came by and the account it opens.
// Several logins can share one `guid`, which is what binding brings about.
struct Login {
  std::string hash;
  std::string sdk;
  std::string guid;
};

std::optional<Login> FindLogin(Call& call, const std::string& hash) {
  const JsonData rows = call.database.Run("SELECT sdk, guid FROM logins WHERE hash = ?", {hash});
  if (rows.Count() == 0) return std::nullopt;
  return Login{hash, rows[0]["sdk"].GetString(), rows[0]["guid"].GetString()};
}

/// The login whose access token the field holds.
Login Authorize(Call& call, const std::string& field) {
  // The token leads to a hash and the hash to the current row, so a token granted before a bind or
  // unbind opens the account that the login belongs to now.
  const auto login = FindLogin(call, call.world.sessions.LoginHashOf(call.Text(field)));
  Require(login.has_value(), error::kLoginInvalid);
  return *login;
}

bool HasLogin(Call& call, const std::string& guid, const char* sdk) {
  return !call.database.Value("SELECT 1 FROM logins WHERE guid = ? AND sdk = ?", {guid, sdk})
              .IsNone();
}

// Checks the secret by branch, a guest's for being non-empty and any other for its prefix. The
// branch is hashed along with it, so the same secret under two branches makes two logins.
std::string CredentialHash(const Call& call) {
  const bool guest = call.branch == "guest";
  const std::string secret = call.Text(guest ? "code" : "token");
  Require(guest ? !secret.empty() : secret.starts_with(kSocialTokenPrefix), error::kLoginInvalid);
  return Crypto::Hex(Crypto::Sha256(call.branch + ":" + secret));
}

JsonData LogIntoPlatform(Call& call) {
  const std::string hash = CredentialHash(call);
  // A first login creates the account. For a known hash the insert is ignored and the fresh guid
  // dropped, which is why the guid is read back below instead of being taken from here.
  call.database.Run("INSERT OR IGNORE INTO logins VALUES (?, ?, ?)",
                    {hash, call.branch, Crypto::NewGuid()});
  const std::string guid = FindLogin(call, hash).value().guid;
  // The client is told of the game server only once the account has a role there.
  const bool hasPlayed = Player::OfAccount(call.world, guid, call.now).has_value();
  return JsonData::Object({{"guid", guid},
                           {"gzone", hasPlayed ? JsonData::Array({kServerId}) : JsonData::Array()},
                           {"access", call.world.sessions.GrantAccess(hash)}});
}

JsonData ListServers(Call& call) {
  // Called only for its refusal of an invalid token; the login itself is not needed.
  Authorize(call, "access");
  const JsonData server = JsonData::Object({{"_id", kServerId},
                                            {"remote", call.world.origin},
                                            {"name", "Local"},
                                            {"status", 1},
                                            {"time", call.world.OpeningTime()},
                                            {"online", 1}});
  return JsonData::Object({{std::to_string(kServerId), server}});
}

/// No announcements or timed activities run here.
JsonData ListActivities(Call& call) {
  Authorize(call, "access");
  return JsonData::Array();
}

JsonData ListBindings(Call& call) {
  return call.database.Run(
      "SELECT CAST(rowid AS TEXT) AS _id, sdk, guid FROM logins WHERE guid = ? AND sdk = 'fb'",
      {call.Text("guid")});
}

/// The social login becomes a second way into the guest's account.
JsonData Bind(Call& call) {
  const Login guest = Authorize(call, "access1");
  const Login social = Authorize(call, "access2");
  Require(guest.sdk == "guest" && social.sdk == "fb", error::kBadRequest);
  // Repeating a finished bind succeeds. This has to come before the checks below, which would find
  // the account's own role or social login and refuse.
  if (social.guid == guest.guid) return kDone;
  // Moving a login away from a role would leave that role without a way in.
  Require(!Player::OfAccount(call.world, social.guid, call.now), error::kBindTaken);
  // An account has at most one social login.
  Require(!HasLogin(call, guest.guid, "fb"), error::kBindTaken);
  // Only the social login's row moves. Its hash stays, so its tokens now lead to the guest's
  // account.
  call.database.Run("UPDATE logins SET guid = ? WHERE hash = ?", {guest.guid, social.hash});
  return kDone;
}

// Gives the social login a new guid, and so an account without a role, while the old account keeps
// its guest login. Without a guest login the request is refused, since nothing would lead to the
// old account any more.
JsonData Unbind(Call& call) {
  const Login social = Authorize(call, "access");
  Require(social.sdk == "fb", error::kBadRequest);
  Require(HasLogin(call, social.guid, "guest"), error::kBindOnlyLogin);
  // Its access token stays good, for a client that is logged in by it.
  call.database.Run("UPDATE logins SET guid = ? WHERE hash = ?", {Crypto::NewGuid(), social.hash});
  return kDone;
}

/// Nobody studies a local game, so the figures are not kept.
JsonData TakeStatistics(Call& call) {
  Authorize(call, "access");
  return kDone;
}

// Trades the platform's access token for a cookie of the game server. An account without a role
// gets an empty list of roles, but a cookie all the same.
JsonData LogIntoGame(Call& call) {
  const Login login = Authorize(call, "access");
  JsonData roles = JsonData::Array();
  if (const auto player = Player::OfAccount(call.world, login.guid, call.now)) {
    roles.Add(player->Summary());
  }
  const JsonData cookie =
      JsonData::Object({{"key", kCookieField}, {"val", call.world.sessions.Open(login.guid)}});
  return JsonData::Object({{"roles", roles}, {"cookie", cookie}});
}

}  // namespace

// "/login/" stands here twice, and only the access tells the platform's login from the game's.
Commands AccountCommands() {
  return {{"/login/", Access::Platform, LogIntoPlatform},
          {"/server/", Access::Platform, ListServers},
          {"/config/", Access::Platform, ListActivities},
          {"/bind/list", Access::Platform, ListBindings},
          {"/bind/submit", Access::Platform, Bind},
          {"/bind/remove", Access::Platform, Unbind},
          {"/logger/", Access::Platform, TakeStatistics},
          {"/login/", Access::Game, LogIntoGame}};
}

}  // namespace dl::server
