/*
 * Runs a whole game server inside the process and lets tests disturb it. A request arrives on a
 * listener thread, is noted, may be given a fault, and is otherwise answered from the world or the
 * file host. One mutex guards the world, the files and the noted requests, while faults are
 * handled outside it. Calls that change a player only queue an edit, which a later command
 * applies.
 */
#include "localserver/local_server.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <sqlite3.h>

#include "engine/clock.h"
#include "localserver/calendar.h"
#include "localserver/dispatcher.h"
#include "localserver/fault_plan.h"
#include "localserver/file_host.h"
#include "localserver/http_listener.h"
#include "localserver/player.h"
#include "localserver/world.h"

namespace dl::server {
namespace {

// At this count each new request pushes out the oldest, which Received and RecordBytes then no
// longer see.
constexpr std::size_t kRequestsKept = 300;

// A command whose reply is lost gets status 200 with an empty body; a file request has its
// connection cut.
Response Lost(const Request& request) {
  return request.isCommand ? Response{} : Response{.status = Response::kCutOff};
}

/// What glibc's allocator takes for a block of so many bytes: a word of header, in steps of 16.
std::size_t Block(std::size_t bytes) {
  // The 15 rounds up: 24 bytes and the header fit in 32, while 25 bytes take 48. No block is
  // smaller than 32.
  return std::max<std::size_t>(32, (bytes + 8 + 15) / 16 * 16);
}

/// A short string is kept in place.
std::size_t HeapBytes(const std::string& text) {
  // An empty string's capacity is the room inside the object itself. Beyond it the text has a
  // block of its own, with one byte more for the closing null.
  static const std::size_t inPlace = std::string().capacity();
  return text.capacity() > inPlace ? Block(text.capacity() + 1) : 0;
}

std::size_t HeapBytes(const Request& request) {
  // A node of the map holds its pair besides the tree's colour and three links.
  std::size_t bytes = sizeof request + HeapBytes(request.path) + HeapBytes(request.netid);
  for (const auto& [name, value] : request.form) {
    // The colour is padded to the width of a pointer, so it and the links count as four pointers.
    bytes += Block(sizeof(std::pair<const std::string, std::string>) + 4 * sizeof(void*));
    bytes += HeapBytes(name) + HeapBytes(value);
  }
  return bytes;
}

// The status stays 200, so the client can tell only by the content that this is no answer of the
// game.
Response Garbled() {
  return {.body = "<html><body>Sign in to use this network</body></html>",
          .contentType = "text/html"};
}

}  // namespace

// The members are built from top to bottom and destroyed in reverse, so their order matters.
struct LocalServer::Parts {
  // The fault plan gets the inverted seed, so that it does not start from the same seed as the
  // world.
  Parts(std::string dataFolder, std::uint64_t seed)
      : world(std::move(dataFolder), seed),
        faults(~seed),
        listener([this](const Request& request) { return Receive(request); }) {
    // The listener is already serving here, so the origin is written under the lock that its
    // threads take.
    const std::lock_guard lock(mutex);
    world.origin = listener.Origin();
  }

  // The listener's destructor waits for answers under way, and one of them may be held in a stall.
  // The plan must therefore be stopped first, while the listener still exists.
  ~Parts() { faults.Stop(); }

  // Takes no lock itself: Note, Answer and Refuse each lock the mutex, which is not recursive, and
  // a stall must not hold up other requests.
  Response Receive(const Request& request) {
    Note(request);
    const std::optional<Fault> fault = faults.Take(request);
    if (!fault) return Answer(request);
    switch (fault->kind) {
      case Fault::Kind::Refuse:
        return Refuse(request, fault->code);
      case Fault::Kind::Drop:
        // The command takes effect and only its reply is lost, so a resend meets a world that has
        // already changed.
        Answer(request);
        return Lost(request);
      case Fault::Kind::Stall:
        // The request is applied after the wait, or not at all when Stall returns false.
        return faults.Stall(request) ? Answer(request) : Lost(request);
      case Fault::Kind::Pretend:
        // The array around the text lets a bare value such as 5 be parsed as its first element.
        // The world is not touched.
        return Envelope({.ret = JsonMapper::ToObject("[" + fault->json + "]")[0]});
      case Fault::Kind::Garble:
        break;
    }
    return Garbled();
  }

  // Runs before a fault is chosen, so refused, dropped and stalled requests are kept too.
  void Note(const Request& request) {
    const std::lock_guard lock(mutex);
    if (received.size() == kRequestsKept) received.pop_front();
    received.push_back(request);
  }

  Response Answer(const Request& request) {
    const std::lock_guard lock(mutex);
    return request.isCommand ? Envelope(Dispatch(world, request))
                             : files.Serve(world, request.path);
  }

  /// A command that has been applied keeps its answer, or the client would miss its changes.
  Response Refuse(const Request& request, const std::string& code) {
    if (!request.isCommand) return {.status = 503};
    const std::lock_guard lock(mutex);
    // The check and the dispatch share one lock, so that no resend can be applied between them.
    return Envelope(WasAnswered(world, request) ? Dispatch(world, request) : Reply{.err = code});
  }

  // The edit runs later, on a listener thread, so it must own what it captures or refer to
  // something that lives as long as the world.
  void Edit(World::Edit edit) {
    const std::lock_guard lock(mutex);
    world.edits.push_back(std::move(edit));
  }

  /// Guards the next three, so requests are answered one at a time.
  std::mutex mutex;
  World world;
  FileHost files;
  std::deque<Request> received;

  // Used without the mutex, so that stalled requests can be counted and released while others are
  // answered.
  FaultPlan faults;
  HttpListener listener;  ///< Last, so that its threads end before anything that they use.
};

LocalServer::LocalServer(std::string dataFolder, std::uint64_t seed)
    : parts_(std::make_unique<Parts>(std::move(dataFolder), seed)) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
LocalServer::~LocalServer() = default;

const std::string& LocalServer::Origin() const {
  return parts_->listener.Origin();
}

std::map<std::string, std::string> LocalServer::ManifestEntries() const {
  const std::string environment = kEnvironment;
  return {{environment + ".platform", Origin() + "/{0}"},
          {environment + ".remoteRes", Origin() + kFilesRoot},
          {environment + ".branch", "guest"},
          {"useRemoteConf", "true"},
          {"useRemoteStaticData", "true"}};
}

void LocalServer::InjectFault(std::string pathPart, Fault fault, int times) {
  parts_->faults.Add(std::move(pathPart), std::move(fault), times);
}

void LocalServer::SetFaultPercent(int percent) {
  parts_->faults.SetPercent(percent);
}

void LocalServer::ClearFaults() {
  parts_->faults.Clear();
}

int LocalServer::StalledCount() const {
  return parts_->faults.StalledCount();
}

void LocalServer::ReleaseStalled() {
  parts_->faults.ReleaseStalled();
}

void LocalServer::SetRemoteConf(std::string key, std::string value) {
  const std::lock_guard lock(parts_->mutex);
  parts_->files.SetConf(std::move(key), std::move(value));
}

void LocalServer::ScriptNextBattle(BattleScript script) {
  const std::lock_guard lock(parts_->mutex);
  parts_->world.battleScripts.push_back(std::move(script));
}

void LocalServer::ScriptNextBet(BetFate fate) {
  const std::lock_guard lock(parts_->mutex);
  parts_->world.betScripts.push_back(fate);
}

void LocalServer::SetItem(int itemId, int count) {
  // The difference is taken when the edit runs: with 5 held then and 8 wanted, 3 are given. An
  // equal count leaves no ledger entry.
  parts_->Edit([=](Player& player) { player.Give(itemId, count - player.Count(itemId), "test"); });
}

void LocalServer::SetRoleField(std::string name, JsonData value) {
  // As text, because the caller's copy of a list or an object would share its entries with ours.
  parts_->Edit([name, text = JsonData::Array({value}).ToJson()](Player& player) {
    player.SetRole(name, JsonMapper::ToObject(text)[0]);
  });
}

void LocalServer::SetDailyField(std::string path, int value) {
  parts_->Edit([=](Player& player) { player.SetToday(path, value); });
}

void LocalServer::AddLostBets(int count) {
  parts_->Edit([count, &database = parts_->world.database](Player& player) {
    // "Last week" is reckoned from the clock when the edit runs, not when this was called. The
    // period is the day number of that week's start.
    const int period = DayNumber(StartOfWeek(Clock::UnixMillis()) - kWeekMillis);
    for (int draw = 1; draw <= count; ++draw) {
      // OR IGNORE leaves a draw that is already recorded as it is.
      database.Run("INSERT OR IGNORE INTO bets VALUES (?, ?, ?, ?)",
                   {player.Uid(), period, draw, static_cast<int>(BetFate::Lost)});
    }
  });
}

void LocalServer::InvalidateCookies() {
  const std::lock_guard lock(parts_->mutex);
  parts_->world.sessions.CloseAll();
}

std::vector<Request> LocalServer::Received(std::string_view pathPart) const {
  const std::lock_guard lock(parts_->mutex);
  std::vector<Request> requests;
  for (const Request& request : parts_->received) {
    // An empty pathPart is found in every path, so the default returns all that are kept.
    if (request.path.find(pathPart) != std::string::npos) requests.push_back(request);
  }
  return requests;
}

std::size_t LocalServer::RecordBytes() const {
  const std::lock_guard lock(parts_->mutex);
  // No one else in the process uses SQLite.
  std::size_t bytes = sqlite3_memory_used();
  for (const Request& request : parts_->received) bytes += HeapBytes(request);
  return bytes;
}

}  // namespace dl::server
