/// A developer's trial of the socket client: it joins a battle room on a test server and logs
/// what arrives.
#pragma once

#include <string>

#include "engine/component.h"
#include "net/socket/web_socket_manager.h"

namespace dl {

class KXSocketTest : public Component {
 public:
  /// To the test server of the settings.
  void Connect();
  void ConnectTo(const std::string& host, int port);
  void Close();

  void PlayerRollDiceRequest();

  // `Connect` subscribes these five.
  void ScoketOpen(const SocketIOEvent& event);
  void BattleJoin(const SocketIOEvent& event);
  void BattleJoinSuccess(const SocketIOEvent&) {}
  void SocketError(const SocketIOEvent& event);
  void SocketClose(const SocketIOEvent& event);

  // These are there to be subscribed.
  void BattleStart(const SocketIOEvent& event);
  void BattleOnline(const SocketIOEvent&) {}
  void BattleOffline(const SocketIOEvent& event);
  void BattleOutHome(const SocketIOEvent& event);
  void BattleMove(const SocketIOEvent& event);
  void BattleSelfway(const SocketIOEvent& event);
  void BattleEnd(const SocketIOEvent& event);
  void PlayerRollDiceResponse(const SocketIOEvent& event);

  bool isJoin = false;
  std::string sid;
  int site = -1;  ///< The player's seat in the room.

 protected:
  void OnDestroy() override { Close(); }

 private:
  void Subscribe(const std::string& ev, void (KXSocketTest::*handler)(const SocketIOEvent&));

  DL_COMPONENT(KXSocketTest, Component, Connect, Close, PlayerRollDiceRequest)
};

}  // namespace dl
