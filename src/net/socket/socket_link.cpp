#include "net/socket/socket_link.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <utility>

#include "engine/log.h"

namespace dl {
namespace {

constexpr double kPongCheckSeconds = 0.2;

/// Ends early when a stop is requested.
void Sleep(const std::stop_token& stop, double seconds) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, std::chrono::duration<double>(seconds),
                                         [] { return false; });
}

}  // namespace

SocketLink::SocketLink(const std::string& url, Timing timing)
    : timing_(timing),
      ws_(url, MakeListener()),
      socketThread_([this](const std::stop_token& stop) { KeepConnected(stop); }),
      pingThread_([this](const std::stop_token& stop) { KeepPinging(stop); }) {}

SocketLink::~SocketLink() {
  for (std::jthread* thread : {&socketThread_, &pingThread_}) {
    thread->request_stop();
    thread->join();
  }
  SendMessage(SocketCodec::Encode(SocketPacketType::Disconnect));
  ws_.Send(SocketCodec::Encode(EnginePacketType::Close));
}

SocketLink::Inbox SocketLink::TakeInbox() {
  const std::lock_guard lock(inboxLock_);
  return std::exchange(inbox_, {});
}

std::optional<bool> SocketLink::TakeStateChange() {
  const bool connected = ws_.IsConnected();
  if (wsConnected_.exchange(connected) == connected) return std::nullopt;
  return connected;
}

void SocketLink::SendMessage(std::string frame) {
  Log::Info("[SocketIO SEND] " + frame);
  ws_.Send(std::move(frame));
}

WebSocket::Listener SocketLink::MakeListener() {
  return {
      .opened = [this] { Deliver({"open"}); },
      .received = [this](const std::string& frame) { Guarded([&] { OnFrame(frame); }); },
      .failed =
          [this](const std::string& message) {
            Log::Info("[SocketIO] Error received: " + message);
            Deliver({"error"});
          },
      .closed =
          [this](const std::string& reason) {
            // Or the next connection would be closed for a ping that it never carried.
            thPinging_ = false;
            Log::Info("[SocketIO] Close received: " + reason);
            Deliver({"close"});
          },
  };
}

void SocketLink::KeepConnected(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    if (!ws_.IsConnected()) ws_.Connect(stop);
    Sleep(stop, timing_.reconnectDelay);
  }
}

void SocketLink::KeepPinging(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    if (wsConnected_) {
      PingOnce(stop);
      Sleep(stop, timing_.pingInterval);
    } else {
      Sleep(stop, timing_.reconnectDelay);
    }
  }
}

void SocketLink::PingOnce(const std::stop_token& stop) {
  thPinging_ = true;
  if (!ws_.IsConnected()) return;
  ws_.Send(SocketCodec::Encode(EnginePacketType::Ping));
  for (double left = timing_.pingTimeout; left > 0; left -= kPongCheckSeconds) {
    Sleep(stop, std::min(left, kPongCheckSeconds));
    if (!thPinging_ || stop.stop_requested()) return;
  }
  ws_.Close();
}

void SocketLink::OnFrame(const std::string& frame) {
  std::optional<SocketPacket> packet = SocketCodec::Decode(frame);
  if (!packet) return;
  switch (packet->engineType) {
    case EnginePacketType::Open: {
      const std::lock_guard lock(inboxLock_);
      inbox_.sid = packet->json.TryGet("sid", "");
      inbox_.eventQueue.push_back({"open"});
      break;
    }
    case EnginePacketType::Close:
      Deliver({"close"});
      break;
    case EnginePacketType::Ping:
      ws_.Send(SocketCodec::Encode(EnginePacketType::Pong));
      break;
    case EnginePacketType::Pong:
      thPinging_ = false;
      break;
    case EnginePacketType::Message:
      OnMessage(std::move(*packet));
      break;
    case EnginePacketType::Upgrade:
    case EnginePacketType::Noop:
      break;
  }
}

void SocketLink::OnMessage(SocketPacket packet) {
  if (packet.json.IsNone()) return;
  if (packet.socketType == SocketPacketType::Ack) {
    const std::lock_guard lock(inboxLock_);
    inbox_.ackQueue.push_back(std::move(packet));
  } else if (packet.socketType == SocketPacketType::Event) {
    Log::Info("[SocketIO RECEIVE] " + packet.json.ToJson());
    if (auto event = SocketCodec::ParseEvent(packet.json)) Deliver(std::move(*event));
  }
}

void SocketLink::Deliver(SocketIOEvent event) {
  const std::lock_guard lock(inboxLock_);
  inbox_.eventQueue.push_back(std::move(event));
}

}  // namespace dl
