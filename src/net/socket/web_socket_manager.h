/// A Socket.IO client. It reconnects by itself until it is closed, and runs every handler on the
/// main thread, where a handler may call any of its operations.
///
/// Besides the server's events it raises "open" (twice for each connection: for the WebSocket and
/// for the session), "connect", "disconnect", "error" and "close".
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "foundation/stuff_object.h"
#include "net/socket/socket_packet.h"

namespace dl {

class SocketLink;
class WebSocket;

class WebSocketManager : public StuffObject<WebSocketManager> {
 public:
  using Handler = std::function<void(const SocketIOEvent&)>;
  using AckCallback = std::function<void(const JsonData&)>;

  WebSocketManager();
  ~WebSocketManager() override;

  /// Starts afresh, so handlers must be subscribed afterwards.
  void Connect(const std::string& url);
  void Close();

  /// Whether it wants to be connected: true from `Connect` until `Close`.
  bool IsConnected() const { return link_ != nullptr; }

  /// The Engine.IO session's id; empty until one has opened.
  const std::string& Sid() const { return sid_; }
  void SetSid(std::string sid) { sid_ = std::move(sid); }

  /// Always none: the connection belongs to the threads and is not handed out.
  WebSocket* Socket() const { return nullptr; }

  Subscription On(const std::string& ev, Handler callback);
  void Off(const std::string& ev, Subscription callback);

  void Emit(const std::string& ev);
  void Emit(const std::string& ev, const JsonData& data);
  void Emit(const std::string& ev, int param);

  /// `param` and `ev2` go in unchanged, so they must be JSON text already.
  void Emit(const std::string& ev, const std::string& param);
  void Emit(const std::string& ev, const char* param) { Emit(ev, std::string(param)); }
  void Emit(const std::string& ev, const std::string& ev2, const JsonData& param);
  void EimtBattle(const std::string& ev, const JsonData& data) { Emit("message", ev, data); }

  /// These ask for an acknowledgement, whose JSON the callback gets.
  void Emit(const std::string& ev, AckCallback callback);
  void Emit(const std::string& ev, const JsonData& data, AckCallback callback);

  void EmitMessage(int id, const std::string& raw);

  std::string currentURL;
  float ackExpirationTime = 1800;  ///< Seconds.

  // These three take effect at the next `Connect`.
  int reconnectDelay = 5;  ///< Milliseconds.
  float pingInterval = 1;  ///< Seconds.
  float pingTimeout = 5;   ///< Seconds.

  /// Hears of a handler's exception. `Connect` points it at the log.
  std::function<void(std::string)> debugMethod;

 protected:
  void Update() override;
  void OnDestroy() override { Close(); }
  void OnApplicationQuit() override { Close(); }

 private:
  struct Ack {
    int packetId = 0;
    double time = 0;
    AckCallback callback;
  };

  void EmitWithAck(const std::string& raw, AckCallback callback);
  void Dispatch(const SocketIOEvent& event);
  void Acknowledge(const SocketPacket& packet);
  void RunHandler(const std::function<void()>& handler) const;

  std::unique_ptr<SocketLink> link_;
  std::string sid_;
  std::map<std::string, std::map<Subscription, Handler>> handlers_;
  std::uint32_t subscriptionCount_ = 0;
  std::deque<Ack> ackList_;  ///< Oldest first.
  int packetId_ = 0;
  int closeCount_ = 0;  ///< Tells a frame's dispatch that a handler has ended its connection.
};

}  // namespace dl
