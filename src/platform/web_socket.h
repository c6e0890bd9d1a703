/// A client for "ws://" addresses that exchanges text frames on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace dl {

/// Its operations may be called from any thread, but only one thread may connect.
class WebSocket {
 public:
  /// All are called on the client's thread, never after its destructor has returned, and must
  /// not throw.
  struct Listener {
    std::function<void()> opened;
    std::function<void(const std::string& text)> received;
    std::function<void(const std::string& message)> failed;
    std::function<void(const std::string& reason)> closed;  ///< Once for each `opened`.
  };

  /// Throws when the address is not of the form "ws://host[:port][/path][?query]".
  WebSocket(const std::string& url, Listener listener);

  /// Closes as `Close` does, and waits that moment for it.
  ~WebSocket();

  /// Blocks until the connection is open, the attempt has failed, or a stop is requested.
  void Connect(std::stop_token stop);

  bool IsConnected() const;

  /// Frames go out in order. One that finds no open connection is dropped.
  void Send(std::string text);

  /// Returns at once. Queued frames and the closing handshake get a moment, then the line is cut.
  void Close();

 private:
  class Client;
  std::unique_ptr<Client> client_;
};

}  // namespace dl
