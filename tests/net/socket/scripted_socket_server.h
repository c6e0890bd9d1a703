/// The server's end of a WebSocket on a free loopback port, played step by step by the test. It
/// shares no code with the client. Frames run while it waits, and a wait that lasts too long
/// throws.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dl::test {

/// Runs frames until the client's threads have made the condition true.
void AwaitThreads(const std::function<bool()>& condition);

class ScriptedSocketServer {
 public:
  /// What `Receive` gives when the client has closed the connection.
  static constexpr std::string_view kClosed = "(closed)";

  ScriptedSocketServer();
  ScriptedSocketServer(const ScriptedSocketServer&) = delete;
  ScriptedSocketServer& operator=(const ScriptedSocketServer&) = delete;
  ~ScriptedSocketServer();

  int Port() const { return port_; }
  std::string Url() const;

  /// Takes the next connection in place of the present one, and gives its request unanswered.
  std::string TakeRequest();

  /// The same, and completes the handshake.
  std::string Accept();

  void Send(std::string_view text) const;
  std::string Receive();

  /// The next frame that is not a ping.
  std::string ReceiveMessage();

  /// Cuts the line without a word.
  void HangUp();

 private:
  std::string Read(size_t count) const;
  void Write(std::string_view bytes) const;

  int listener_ = -1;
  int connection_ = -1;
  int port_ = 0;
};

}  // namespace dl::test
