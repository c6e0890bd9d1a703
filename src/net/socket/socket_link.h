/// The threaded half of the Socket.IO client. It keeps a WebSocket connected, checks it with
/// pings, and gathers what arrives for the main thread. It never calls into the game.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/socket/socket_packet.h"
#include "platform/web_socket.h"

namespace dl {

class SocketLink {
 public:
  /// In real seconds, since the server does not follow the game's clock.
  struct Timing {
    double reconnectDelay = 0;
    double pingInterval = 0;
    double pingTimeout = 0;
  };

  struct Inbox {
    std::optional<std::string> sid;  ///< When a session has opened.
    std::vector<SocketIOEvent> eventQueue;
    std::vector<SocketPacket> ackQueue;
  };

  /// Starts connecting. Throws when the address is not one of a WebSocket.
  SocketLink(const std::string& url, Timing timing);

  /// Wakes and joins the threads, even during a connect, and takes leave of the server.
  ~SocketLink();

  /// What has arrived since the last call. No lock is held while the caller works through it.
  Inbox TakeInbox();

  /// Whether the connection is open, when that differs from what the last call saw. Pings go out
  /// only while it was last seen open.
  std::optional<bool> TakeStateChange();

  void SendMessage(std::string frame);

 private:
  WebSocket::Listener MakeListener();
  void KeepConnected(const std::stop_token& stop);
  void KeepPinging(const std::stop_token& stop);
  void PingOnce(const std::stop_token& stop);
  void OnFrame(const std::string& frame);
  void OnMessage(SocketPacket packet);
  void Deliver(SocketIOEvent event);

  const Timing timing_;
  std::atomic<bool> wsConnected_ = false;
  std::atomic<bool> thPinging_ = false;  ///< A ping is waiting for its pong.
  std::mutex inboxLock_;
  Inbox inbox_;

  // Each of these runs a thread that uses the members above it.
  WebSocket ws_;
  std::jthread socketThread_;
  std::jthread pingThread_;
};

}  // namespace dl
