#include "net/socket/web_socket_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "net/socket/socket_link.h"
#include "platform/regex.h"
#include "platform/settings.h"

namespace dl {
namespace {

std::string WithoutToken(const std::string& url) {
  return Regex("([?&]token=)[^&]*").Replace(url, fmt::format(R"(\1{})", Settings::kMask));
}

std::string JsonText(const JsonData& data) {
  return data.IsNone() ? "null" : data.ToJson();
}

std::string EventText(const std::string& ev) {
  return fmt::format(R"(["{}"])", ev);
}

std::string EventText(const std::string& ev, const std::string& arguments) {
  return fmt::format(R"(["{}",{}])", ev, arguments);
}

}  // namespace

WebSocketManager::WebSocketManager() = default;
WebSocketManager::~WebSocketManager() = default;

void WebSocketManager::Connect(const std::string& url) {
  Close();
  Log::Info("Connect " + WithoutToken(url));
  currentURL = url;
  sid_.clear();
  packetId_ = 0;
  debugMethod = Log::Info;
  link_ = std::make_unique<SocketLink>(
      url, SocketLink::Timing{reconnectDelay / 1000.0, pingInterval, pingTimeout});
}

void WebSocketManager::Close() {
  ++closeCount_;
  link_.reset();
  handlers_.clear();
  ackList_.clear();
}

Subscription WebSocketManager::On(const std::string& ev, Handler callback) {
  const Subscription id{++subscriptionCount_};
  handlers_[ev].emplace(id, std::move(callback));
  return id;
}

void WebSocketManager::Off(const std::string& ev, Subscription callback) {
  handlers_[ev].erase(callback);
  if (handlers_[ev].empty()) handlers_.erase(ev);
}

void WebSocketManager::Emit(const std::string& ev) {
  EmitMessage(kNoPacketId, EventText(ev));
}

void WebSocketManager::Emit(const std::string& ev, const JsonData& data) {
  Emit(ev, JsonText(data));
}

void WebSocketManager::Emit(const std::string& ev, int param) {
  Emit(ev, std::to_string(param));
}

void WebSocketManager::Emit(const std::string& ev, const std::string& param) {
  EmitMessage(kNoPacketId, EventText(ev, param));
}

void WebSocketManager::Emit(const std::string& ev, const std::string& ev2, const JsonData& param) {
  Emit(ev, ev2 + ',' + JsonText(param));
}

void WebSocketManager::Emit(const std::string& ev, AckCallback callback) {
  EmitWithAck(EventText(ev), std::move(callback));
}

void WebSocketManager::Emit(const std::string& ev, const JsonData& data, AckCallback callback) {
  EmitWithAck(EventText(ev, JsonText(data)), std::move(callback));
}

void WebSocketManager::EmitMessage(int id, const std::string& raw) {
  if (link_) link_->SendMessage(SocketCodec::Encode(SocketPacketType::Event, id, raw));
}

void WebSocketManager::EmitWithAck(const std::string& raw, AckCallback callback) {
  EmitMessage(++packetId_, raw);
  ackList_.push_back({packetId_, Clock::Seconds(), std::move(callback)});
}

void WebSocketManager::Update() {
  if (!link_) return;
  const int closesBefore = closeCount_;
  const SocketLink::Inbox inbox = link_->TakeInbox();
  if (inbox.sid) sid_ = *inbox.sid;
  for (const SocketIOEvent& event : inbox.eventQueue) {
    Dispatch(event);
    if (closeCount_ != closesBefore) return;
  }
  for (const SocketPacket& packet : inbox.ackQueue) {
    Acknowledge(packet);
    if (closeCount_ != closesBefore) return;
  }
  if (const std::optional<bool> connected = link_->TakeStateChange()) {
    Dispatch({*connected ? "connect" : "disconnect"});
  }
  if (!ackList_.empty() && Clock::Seconds() - ackList_.front().time >= ackExpirationTime) {
    ackList_.pop_front();
  }
}

void WebSocketManager::Dispatch(const SocketIOEvent& event) {
  if (!handlers_.contains(event.name)) return;
  // A copy, because a handler may change the subscriptions. One that was removed is not called.
  const std::map<Subscription, Handler> round = handlers_[event.name];
  for (const auto& entry : round) {
    const auto current = handlers_.find(event.name);
    if (current == handlers_.end() || !current->second.contains(entry.first)) continue;
    RunHandler([&] { entry.second(event); });
  }
}

void WebSocketManager::Acknowledge(const SocketPacket& packet) {
  const auto ack = std::ranges::find(ackList_, packet.id, &Ack::packetId);
  if (ack == ackList_.end()) return;
  const AckCallback callback = std::move(ack->callback);
  ackList_.erase(ack);
  RunHandler([&] { callback(packet.json); });
}

void WebSocketManager::RunHandler(const std::function<void()>& handler) const {
  try {
    handler();
  } catch (...) {
    if (debugMethod) debugMethod(DescribeFailure(std::current_exception()));
  }
}

}  // namespace dl
