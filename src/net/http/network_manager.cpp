/*
 * Queues requests, posts them at a steady pace and completes each caller's task. `RequestAsync`
 * puts a routine in `willPostQueue_` and starts the pump; `Tick` moves it to `routineList_` when
 * it is posted, and to `bank_` for reuse once it is idle. The routine reports through the
 * callbacks given to `Init`, which settle the task or announce that the request is parked. When
 * both lists are empty, the pump stops and input is released.
 */
#include "net/http/network_manager.h"

#include <algorithm>
#include <exception>

#include <fmt/core.h>

#include "engine/frame.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "foundation/exceptions.h"
#include "foundation/update_manager.h"
#include "net/http/network_log.h"
#include "net/http/network_routine.h"

namespace dl {
namespace {

/// A tenth of a second, less what adding up frames may lose to rounding.
constexpr float kTickSeconds = 0.1F - 1e-6F;

std::unique_ptr<NetworkRoutine> TakeFirst(NetworkManager::Routines& routines) {
  std::unique_ptr<NetworkRoutine> first = std::move(routines.front());
  routines.pop_front();
  return first;
}

// A reply without a payload gives empty text.
std::string PayloadText(const NetMsg<JsonData>& envelope) {
  return envelope.ret.IsNone() ? "" : envelope.ret.ToString();
}

}  // namespace

/// The pump. It is on the update list only while there are requests.
class NetworkManager::NetworkManagerUpdateObject : public IUpdatable {
 public:
  explicit NetworkManagerUpdateObject(NetworkManager& manager) : manager_(manager) {}

  void Update() override {
    t_ += Frame::DeltaTime();
    // `Tick` gets the time that really passed: after a frame of 0.25 s it runs once with 0.25, not
    // twice with 0.1. The counter restarts from zero.
    if (t_ >= kTickSeconds) manager_.Tick(std::exchange(t_, 0));
  }

 private:
  NetworkManager& manager_;
  float t_ = 0;
};

NetworkManager::NetworkManager()
    : updateObj_(std::make_unique<NetworkManagerUpdateObject>(*this)) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::RegisterCommand(int id, NetworkCommandInfo info) {
  commandInfoTable_.insert_or_assign(id, std::move(info));
}

void NetworkManager::UnregisterCommand(int id) {
  commandInfoTable_.erase(id);
}

std::optional<NetworkCommandInfo> NetworkManager::GetCommandInfo(int id) const {
  if (!commandInfoTable_.contains(id)) return std::nullopt;
  return commandInfoTable_.at(id);
}

Task<NetworkResult> NetworkManager::RequestAsync(int id, RequestForm arg, UrlParam urlParam) {
  // The callbacks hold copies of this source, and whichever runs settles the one task returned
  // below.
  const CompletionSource<NetworkResult> reply;
  const std::optional<NetworkCommandInfo> command = GetCommandInfo(id);
  if (!command) {
    // Reported through the task, so a caller meets this failure where it awaits, like the others.
    reply.SetException(Exception(fmt::format("cmd id {} not registerd.", id)));
    return reply.GetTask();
  }

  willPostQueue_.push_back(TakeIdleRoutine());
  // The URL is settled now, so registering the command again does not redirect a queued request. A
  // refusal by the server completes the task normally but skips the pre-deal hook, which runs only
  // in `CompleteWithSuccess`.
  willPostQueue_.back()->Init(
      id, *command, urlParam ? ReplaceAll(command->url, "{0}", *urlParam) : command->url,
      std::move(arg),
      {
          .successCallback = [this,
                              reply](const auto& result) { CompleteWithSuccess(reply, result); },
          .failCallback = [reply](const auto& result) { reply.SetResult(result); },
          .suspendCallback = [this] { anyRequestSuspendCallback.RaiseGuarded(); },
          .cancelCallback =
              [reply] { reply.SetException(SilentException("networkroutine canceled")); },
      });
  if (command->isBlock) {
    Log::Info("block: " + command->url);
    blockInputHandler.RaiseGuarded(true);
  }
  // The pump removes itself when it runs dry, so each request has to put it back.
  UpdateManager::Add(*updateObj_);
  return reply.GetTask();
}

void NetworkManager::RepostAllSuspendedRequest() {
  for (const auto& routine : routineList_) {
    if (routine->State() == RoutineState::Suspended) routine->PostRequest();
  }
}

void NetworkManager::DisposeAllSuspendedReqeust() {
  // A caller that hears of the cancellation may make new requests during this loop; they go to
  // `willPostQueue_` and leave the list being walked unchanged.
  for (const auto& routine : routineList_) {
    if (routine->State() == RoutineState::Suspended) routine->TerminalWithCancel();
  }
}

void NetworkManager::CancelAllRequests() {
  // All are ended before the first caller hears of it, so none of them can bring another back.
  std::vector<NetworkRoutine::Callbacks> ended;
  for (const auto& routine : routineList_) {
    if (routine->State() != RoutineState::Idle) ended.push_back(routine->Release());
  }
  while (!willPostQueue_.empty()) {
    ended.push_back(bank_.emplace_back(TakeFirst(willPostQueue_))->Release());
  }
  for (const NetworkRoutine::Callbacks& callbacks : ended) callbacks.cancelCallback();
}

void NetworkManager::Clear() {
  for (const auto& routine : routineList_) routine->DisposeWWW();
  // If posted routines remain, input is released by the `Tick` that collects the last of them.
  if (routineList_.empty()) blockInputHandler.RaiseGuarded(false);
  while (!willPostQueue_.empty()) bank_.emplace_back(TakeFirst(willPostQueue_))->Release();
}

void NetworkManager::FailWith(int id, const NetMsg<JsonData>& envelope) {
  throw NetworkException(fmt::format("{}: {}", envelope.err.value_or(""),
                                     NetworkLog::Quotable(id, PayloadText(envelope))));
}

NetMsg<std::string> NetworkManager::Allowed(int id, const NetMsg<JsonData>& envelope,
                                            const std::vector<std::string>& allowedErrorCodeList) {
  // A reply that lacks `err` equals no string in the list, so it fails here like a code that is
  // not allowed.
  if (std::ranges::count(allowedErrorCodeList, envelope.err) == 0) FailWith(id, envelope);
  return {envelope, PayloadText(envelope)};
}

std::unique_ptr<NetworkRoutine> NetworkManager::TakeIdleRoutine() {
  return bank_.empty() ? std::make_unique<NetworkRoutine>(*this) : TakeFirst(bank_);
}

void NetworkManager::CompleteWithSuccess(const CompletionSource<NetworkResult>& reply,
                                         const NetworkResult& result) {
  // The hook is raised unguarded on purpose of this `try`: what it throws becomes the caller's
  // failure instead of escaping into the pump.
  try {
    requestSuccessPredealHandler(result);
  } catch (...) {
    return reply.SetException(std::current_exception());
  }
  reply.SetResult(result);
}

void NetworkManager::Tick(float seconds) {
  // Walking backwards keeps the indices still to come valid after an erase. Parked routines match
  // neither branch and stay, which also keeps input blocked.
  for (std::size_t i = routineList_.size(); i-- > 0;) {
    // A routine that becomes idle in this `Update` is collected on the next tick, since only one
    // branch runs for it.
    if (routineList_[i]->State() == RoutineState::Processing) {
      routineList_[i]->Update(seconds);
    } else if (routineList_[i]->State() == RoutineState::Idle) {
      bank_.push_back(std::move(routineList_[i]));
      routineList_.erase(routineList_.begin() + i);
    }
  }
  // Posted after the updates, so a new request is not charged for time before it began. Ten queued
  // requests need about a second to go out.
  if (!willPostQueue_.empty()) routineList_.emplace_back(TakeFirst(willPostQueue_))->PostRequest();

  if (routineList_.empty() && willPostQueue_.empty()) {
    // Removed before the event, because a handler may make a request, and that puts the pump back.
    UpdateManager::Remove(*updateObj_);
    blockInputHandler.RaiseGuarded(false);
  }
}

}  // namespace dl
