#include "net/socket/kx_socket_test.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace dl {
namespace {

constexpr int kPort = 85;
constexpr const char* kHostSetting = "socketTest.host";
constexpr const char* kTokenSetting = "socketTest.token";

void LogReceived(std::string_view subject, const SocketIOEvent& event) {
  Log::Info(fmt::format("[SocketIO] {} received: {} {}", subject, event.name, event.DataText()));
}

/// As JSON text; empty when the data lacks it.
std::string FieldText(const SocketIOEvent& event, std::string_view name) {
  return event.data.IsObject() && event.data.ContainsKey(name) ? event.data[name].ToJson() : "";
}

void LogRoom(std::string_view subject, const SocketIOEvent& event) {
  LogReceived(subject, event);
  if (event.data.IsNone()) return;
  const std::string rule(53, '#');
  Log::Info(fmt::format("{0}THIS: {1}{0}", rule, FieldText(event, "this")));
}

}  // namespace

void KXSocketTest::Connect() {
  ConnectTo(Settings::Get(kHostSetting), kPort);
}

void KXSocketTest::ConnectTo(const std::string& host, int port) {
  WebSocketManager::Stuff().Connect(
      fmt::format("ws://{}:{}/socket.io/?EIO=4&transport=websocket&token={}", host, port,
                  Url::Encode(Settings::Get(kTokenSetting))));
  Subscribe("open", &KXSocketTest::ScoketOpen);
  Subscribe("join", &KXSocketTest::BattleJoin);
  Subscribe("success", &KXSocketTest::BattleJoinSuccess);
  Subscribe("error", &KXSocketTest::SocketError);
  Subscribe("leave", &KXSocketTest::SocketClose);
}

void KXSocketTest::Subscribe(const std::string& ev,
                             void (KXSocketTest::*handler)(const SocketIOEvent&)) {
  // The manager cannot outlast us with this: our destruction closes it, which ends subscriptions.
  WebSocketManager::Stuff().On(ev, std::bind_front(handler, this));
}

void KXSocketTest::Close() {
  WebSocketManager::Stuff().Close();
}

void KXSocketTest::PlayerRollDiceRequest() {
  WebSocketManager::Stuff().Emit(
      "message", JsonData::Object({{"_mt", "roll_dice"}, {"id", std::to_string(site)}}));
}

void KXSocketTest::ScoketOpen(const SocketIOEvent& event) {
  LogReceived("Open", event);
  WebSocketManager& manager = WebSocketManager::Stuff();
  if (!manager.IsConnected() || isJoin) return;
  manager.Emit("join", 1);
  isJoin = true;
}

void KXSocketTest::BattleJoin(const SocketIOEvent& event) {
  LogRoom("BattleJoin", event);
}

void KXSocketTest::BattleStart(const SocketIOEvent& event) {
  LogRoom("BattleStart", event);
}

void KXSocketTest::SocketError(const SocketIOEvent& event) {
  LogReceived("Error", event);
}

void KXSocketTest::SocketClose(const SocketIOEvent& event) {
  LogReceived("Close", event);
}

void KXSocketTest::BattleOffline(const SocketIOEvent& event) {
  LogReceived("BattleOffline", event);
}

void KXSocketTest::BattleOutHome(const SocketIOEvent& event) {
  LogReceived("BattleOutHome", event);
}

void KXSocketTest::BattleMove(const SocketIOEvent& event) {
  LogReceived("BattleMove", event);
}

void KXSocketTest::BattleSelfway(const SocketIOEvent& event) {
  LogReceived("BattleSelfway", event);
}

void KXSocketTest::BattleEnd(const SocketIOEvent& event) {
  LogReceived("BattleEnd", event);
}

void KXSocketTest::PlayerRollDiceResponse(const SocketIOEvent& event) {
  LogReceived("PlayerRollDiceResponse", event);
  Log::Info(FieldText(event, "uid") + " roll " + FieldText(event, "point"));
}

}  // namespace dl
