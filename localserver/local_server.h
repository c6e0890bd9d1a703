/// A stand-in for the platform server, the game server and the remote file host, run inside the
/// game's own process. The client reaches it only over HTTP; see docs/protocol.md.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/json_data.h"
#include "localserver/fault.h"
#include "localserver/request.h"
#include "localserver/scripts.h"

namespace dl::server {

/// Any thread may call it. It follows the engine's clock, and the seed decides all its chance.
class LocalServer {
 public:
  /// The name of its environment in the manifest.
  static constexpr const char* kEnvironment = "local";
  static constexpr int kAlways = std::numeric_limits<int>::max();

  /// Listens at once. The database in `dataFolder` and the tables wait for the first request.
  LocalServer(std::string dataFolder, std::uint64_t seed);
  ~LocalServer();

  /// "http://127.0.0.1:<port>"
  const std::string& Origin() const;

  /// What the manifest needs for the client to take the whole login road to this server.
  std::map<std::string, std::string> ManifestEntries() const;

  // The rest is for tests and the test driver.

  /// The next `times` requests whose path contains `pathPart` suffer the fault: "/battle/submit",
  /// "/guest/login/", "/s1/login/", "RemoteConf_", "StaticData_", ".png".
  void InjectFault(std::string pathPart, Fault fault, int times = 1);
  /// This share of the commands suffers a fault of any kind; the refusal is "server_busy".
  void SetFaultPercent(int percent);
  void ClearFaults();

  /// While a reply is stalled, it is the game's clock and not real time that must pass.
  int StalledCount() const;
  bool IsStalling() const { return StalledCount() > 0; }
  void ReleaseStalled();

  /// Sets a value of the remote configuration: "version", "forceUpdate", "url.editor".
  void SetRemoteConf(std::string key, std::string value);

  /// Scripts are queued, one for each battle or bet to come.
  void ScriptNextBattle(BattleScript script);
  void ScriptNextBet(BetFate fate);

  /// These take effect in the next successful command of a player who has a role, and its reply
  /// reports them as change records. Called before the login, they are part of the loaded data.
  void SetItem(int itemId, int count);
  void SetRoleField(std::string name, JsonData value);
  void SetDailyField(std::string path, int value);
  /// In the first so many draws of last week, however few it really had.
  void AddLostBets(int count);

  /// The next game command is answered with "logout".
  void InvalidateCookies();

  /// The latest few hundred requests whose path contains `pathPart`, oldest first, resends and
  /// requests for files among them.
  std::vector<Request> Received(std::string_view pathPart = {}) const;

  /// Roughly the bytes of the heap that the kept requests and SQLite take. Both are bounded, but
  /// fill up over hundreds of requests, so a measure of the game's own memory leaves them out.
  std::size_t RecordBytes() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dl::server
