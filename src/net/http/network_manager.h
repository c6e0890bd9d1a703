/// The one road to the platform server and the game server.
///
///     const auto battle = co_await
///     NetworkManager::Stuff().RequestMustSuccessAsync<BattleStartResult>(
///         GameHttp::BattleStart, {{"type", modeId}});
///
/// Requests are queued, and a pump posts one of them every tenth of a second. The transport never
/// fails a request: after a network error, a time-out or a reply that is no envelope the request is
/// parked, until the application posts it again or gives it up. Hooks and resumed callers run
/// inside the pump, and may call any operation here.
#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/task.h"
#include "foundation/stuff_object.h"
#include "net/http/commands.h"
#include "net/http/net_msg.h"
#include "net/http/network_util.h"
#include "net/http/request_form.h"

namespace dl {

class NetworkRoutine;

struct NetworkCommandInfo {
  std::string url;      ///< "{0}" in it stands for a request's URL parameter.
  bool isBlock = true;  ///< Whether the request blocks input until the pipeline has drained.
};

class NetworkManager : public StuffObject<NetworkManager> {
 public:
  using UrlParam = std::optional<std::string>;
  using Routines = std::deque<std::unique_ptr<NetworkRoutine>>;

  NetworkManager();
  ~NetworkManager() override;

  /// Replaces an earlier command of that id.
  void RegisterCommand(int id, NetworkCommandInfo info);
  void UnregisterCommand(int id);
  std::optional<NetworkCommandInfo> GetCommandInfo(int id) const;

  /// The reply's payload as a `T`. Anything but a success fails with `NetworkException`.
  template <class T = JsonData>
  Task<T> RequestMustSuccessAsync(int id, RequestForm arg = {}, UrlParam urlParam = {});

  /// The envelope: a `NetMsg<T>` for a success, and for an allowed error code a
  /// `NetMsg<std::string>` whose changes have not been applied. Other codes fail as above.
  template <class T = JsonData>
  Task<std::shared_ptr<NetBaseMsg>> RequestAllowLogicFailAsync(
      int id, RequestForm arg = {}, UrlParam urlParam = {},
      std::vector<std::string> allowedErrorCodeList = {});

  /// Completes for every envelope, whatever its error code. Fails for an unknown id, with what the
  /// pre-deal hook throws, and with `SilentException` when the request is given up.
  Task<NetworkResult> RequestAsync(int id, RequestForm arg = {}, UrlParam urlParam = {});

  /// The two answers to parked requests: post them all at once, or give them all up.
  void RepostAllSuspendedRequest();
  void DisposeAllSuspendedReqeust();

  /// For logout: gives up every request made so far, whether queued, under way or parked. No reply
  /// to any of them is read.
  void CancelAllRequests();

  /// Cuts the transfers under way and forgets the queued requests, running no callback.
  void Clear();

  Routines& GetBankRef() { return bank_; }
  Routines& GetWillPostQueueRef() { return willPostQueue_; }
  Routines& GetRoutineListRef() { return routineList_; }

  /// Hears every reply without an error code, before the caller does.
  Event<const NetworkResult&> requestSuccessPredealHandler;
  /// Raised each time a request is parked.
  Event<> anyRequestSuspendCallback;
  /// True for each blocking request; false once nothing is queued, under way or parked.
  Event<bool> blockInputHandler;
  /// Runs on the form before each post. What it adds is masked in the log.
  Event<RequestForm&> addExtraParamHandler;

 private:
  class NetworkManagerUpdateObject;

  /// Throws the `NetworkException` of a reply that is no success.
  [[noreturn]] static void FailWith(int id, const NetMsg<JsonData>& envelope);
  /// The envelope with its payload as text; fails unless its error code is allowed.
  static NetMsg<std::string> Allowed(int id, const NetMsg<JsonData>& envelope,
                                     const std::vector<std::string>& allowedErrorCodeList);
  template <class T>
  static NetMsg<T> Typed(const NetworkResult& result);

  std::unique_ptr<NetworkRoutine> TakeIdleRoutine();
  void CompleteWithSuccess(const CompletionSource<NetworkResult>& reply,
                           const NetworkResult& result);
  void Tick(float seconds);

  OrderedMap<int, NetworkCommandInfo> commandInfoTable_;
  Routines bank_;
  Routines willPostQueue_;
  /// The posted requests. Only `Tick` adds or removes one, which is what lets callbacks re-enter.
  Routines routineList_;
  std::unique_ptr<NetworkManagerUpdateObject> updateObj_;
};

template <class T>
Task<T> NetworkManager::RequestMustSuccessAsync(int id, RequestForm arg, UrlParam urlParam) {
  const NetworkResult result = co_await RequestAsync(id, std::move(arg), std::move(urlParam));
  if (!result.msgWithRetTypeIsJsonData.IsSuccess()) FailWith(id, result.msgWithRetTypeIsJsonData);
  co_return Typed<T>(result).ret;
}

template <class T>
Task<std::shared_ptr<NetBaseMsg>> NetworkManager::RequestAllowLogicFailAsync(
    int id, RequestForm arg, UrlParam urlParam, std::vector<std::string> allowedErrorCodeList) {
  const NetworkResult result = co_await RequestAsync(id, std::move(arg), std::move(urlParam));
  const NetMsg<JsonData>& envelope = result.msgWithRetTypeIsJsonData;
  if (envelope.IsSuccess()) co_return std::make_shared<NetMsg<T>>(Typed<T>(result));
  co_return std::make_shared<NetMsg<std::string>>(Allowed(id, envelope, allowedErrorCodeList));
}

template <class T>
NetMsg<T> NetworkManager::Typed(const NetworkResult& result) {
  if constexpr (std::same_as<T, JsonData>) {
    return result.msgWithRetTypeIsJsonData;
  } else {
    return NetworkUtil::ToObject<NetMsg<T>>(result.text);
  }
}

}  // namespace dl
