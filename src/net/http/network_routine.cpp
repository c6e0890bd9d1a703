#include "net/http/network_routine.h"

#include <utility>

#include "engine/frame.h"
#include "engine/log.h"
#include "net/http/network_log.h"
#include "net/http/network_util.h"

namespace dl {
namespace {

/// The number of the next request. It counts on across logins.
int sq = 1;

/// None for anything but a JSON object. The mapper's complaint is dropped: it may quote the body.
std::optional<NetMsg<JsonData>> ReadEnvelope(const std::string& body) {
  try {
    return NetworkUtil::ToObject<std::optional<NetMsg<JsonData>>>(body);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace

void NetworkRoutine::Init(int commandId, NetworkCommandInfo commandInfo, std::string replacedUrl,
                          RequestForm arg, Callbacks callbacks) {
  netId_ = sq++;
  commandId_ = commandId;
  commandInfo_ = std::move(commandInfo);
  replacedUrl_ = std::move(replacedUrl);
  arg_ = std::move(arg);
  callbacks_ = std::move(callbacks);
}

void NetworkRoutine::PostRequest() {
  DisposeWWW();
  state_ = RoutineState::Processing;
  if (commandInfo_.isBlock) manager_.blockInputHandler.RaiseGuarded(true);
  AddExtraParams();
  if (state_ != RoutineState::Processing) return;  // A hook has ended the request.

  www_.emplace(HttpRequest::PostForm(replacedUrl_, NetworkUtil::DictionaryToWWWForm(arg_),
                                     {{"netid", std::to_string(netId_)}}));
  NetworkLog::Send(replacedUrl_, arg_);
  startTime_ = Frame::Time();
}

void NetworkRoutine::AddExtraParams() {
  const RequestForm before = arg_;
  manager_.addExtraParamHandler.RaiseGuarded(arg_);
  // What the hook puts in is the login cookie, under whatever name the server gave it.
  for (const auto& [name, value] : arg_) {
    if (!before.contains(name) || before.at(name) != value) NetworkLog::KeepSecret(name);
  }
}

void NetworkRoutine::Update(float seconds) {
  if (!www_ || !www_->IsDone()) {
    processingTime_ += seconds;
    if (processingTime_ > static_cast<float>(NetworkConfiger::mTimeLimit)) OnTimeOut();
  } else if (www_->Response().Ok()) {
    OnHttpResponse();
  } else {
    OnHttpError(www_->Response().error);
  }
}

void NetworkRoutine::OnHttpError(const std::string& errorMsg) {
  Log::Error("HTTP ERROR: " + errorMsg);
  OnSuspend();
}

void NetworkRoutine::OnHttpResponse() {
  std::string body = www_.value().Response().body;
  NetworkLog::Reply(commandId_, replacedUrl_, Frame::Time() - startTime_, body);
  std::optional<NetMsg<JsonData>> envelope = ReadEnvelope(body);
  if (!envelope) return OnSuspend();

  const NetworkResult result{std::move(body), std::move(*envelope)};
  if (result.msgWithRetTypeIsJsonData.HasErrorCode()) {
    TerminalWithFail(result);
  } else {
    TerminalWithSuccess(result);
  }
}

void NetworkRoutine::OnTimeOut() {
  Log::Error("HTTP TIME OUT");
  OnSuspend();
}

void NetworkRoutine::OnSuspend() {
  SetState(RoutineState::Suspended);
  // A copy, because giving the request up from inside the callback releases the original.
  if (const auto suspend = callbacks_.suspendCallback) suspend();
}

void NetworkRoutine::TerminalWithSuccess(const NetworkResult& result) {
  Release().successCallback(result);
}

void NetworkRoutine::TerminalWithFail(const NetworkResult& result) {
  Release().failCallback(result);
}

void NetworkRoutine::TerminalWithCancel() {
  Release().cancelCallback();
}

NetworkRoutine::Callbacks NetworkRoutine::Release() {
  SetState(RoutineState::Idle);
  return std::exchange(callbacks_, {});
}

void NetworkRoutine::SetState(RoutineState state) {
  if (state != RoutineState::Processing) processingTime_ = 0;
  if (state == RoutineState::Idle) DisposeWWW();
  state_ = state;
}

}  // namespace dl
