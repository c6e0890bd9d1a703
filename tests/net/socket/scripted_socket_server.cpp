/*
 * Speaks just enough HTTP and WebSocket over plain sockets to serve one client at a time. The
 * listening socket lives as long as the object, while the connection is replaced by each request
 * taken. Reads first wait in `AwaitThreads`, which runs frames so that the client can go on
 * meanwhile; writes go straight out. A connection that ends shows up as an empty read, which leads
 * to `kClosed` or to taking the next connection.
 */
#include "net/socket/scripted_socket_server.h"

#include <chrono>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/exception.h"
#include "support/frames.h"

namespace dl::test {
namespace {

using namespace std::chrono_literals;

/// The first byte of a whole text frame. The tests' frames all have the short form of length.
constexpr char kTextFrame = '\x81';
// Up to 125 the second byte of a frame is the length itself; 126 and 127 announce a longer length
// field.
constexpr size_t kLongestShortFrame = 125;

void AwaitInput(int socket) {
  AwaitThreads([socket] {
    // The zero timeout makes this a mere look, so frames go on between looks. A closed connection
    // also counts as ready and ends the wait.
    pollfd waiting{.fd = socket, .events = POLLIN};
    return poll(&waiting, 1, 0) > 0;
  });
}

/// The proof of the handshake, as RFC 6455 defines it.
std::string AcceptKey(const std::string& request) {
  constexpr std::string_view kHeader = "Sec-WebSocket-Key: ";
  // The key is 16 bytes in Base64, which is 24 characters.
  const std::string key = request.substr(request.find(kHeader) + kHeader.size(), 24) +
                          "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
  // The 20 bytes of the digest become 28 characters and a closing zero, which fit in 40. The
  // returned length leaves the zero out.
  unsigned char text[2 * SHA_DIGEST_LENGTH];
  return {text, text + EVP_EncodeBlock(text, digest, sizeof digest)};
}

}  // namespace

void AwaitThreads(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) throw Exception("waited in vain for the client");
    std::this_thread::sleep_for(1ms);
    RunFrames();
  }
}

ScriptedSocketServer::ScriptedSocketServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port is left at zero, so the system picks a free one, and `getsockname` reads it back.
  if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw Exception("the scripted server found no free port");
  }
  port_ = ntohs(address.sin_port);
}

ScriptedSocketServer::~ScriptedSocketServer() {
  close(listener_);
  HangUp();
}

std::string ScriptedSocketServer::Url() const {
  return fmt::format("ws://127.0.0.1:{}", port_);
}

std::string ScriptedSocketServer::TakeRequest() {
  AwaitInput(listener_);
  // The old connection stays open until a new one is waiting.
  HangUp();
  connection_ = accept(listener_, nullptr, nullptr);
  std::string request;
  while (!request.ends_with("\r\n\r\n")) {
    const std::string byte = Read(1);
    // The client gave up in the middle of its request, so the next connection is taken instead.
    if (byte.empty()) return TakeRequest();
    request += byte;
  }
  return request;
}

std::string ScriptedSocketServer::Accept() {
  std::string request = TakeRequest();
  Write(
      fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                  "Connection: Upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
                  AcceptKey(request)));
  return request;
}

void ScriptedSocketServer::Send(std::string_view text) const {
  if (text.size() > kLongestShortFrame) throw Exception("the frame is too long");
  Write(std::string{kTextFrame, static_cast<char>(text.size())}.append(text));
}

std::string ScriptedSocketServer::Receive() {
  const std::string header = Read(2);
  // A close frame and an empty read both end up here.
  if (!header.starts_with(kTextFrame)) return std::string(kClosed);
  const std::string mask = Read(4);
  std::string text = Read(header[1] & 0x7F);
  // A client masks its text with four repeating bytes, and the same XOR takes the mask off.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ mask[i % 4]);
  return text;
}

std::string ScriptedSocketServer::ReceiveMessage() {
  std::string frame = Receive();
  return frame == "2" ? ReceiveMessage() : frame;
}

void ScriptedSocketServer::HangUp() {
  // The handle is reset to -1, so hanging up twice closes it once.
  if (connection_ >= 0) close(std::exchange(connection_, -1));
}

std::string ScriptedSocketServer::Read(size_t count) const {
  AwaitInput(connection_);
  std::string bytes(count, '\0');
  // This blocks until all the bytes are there or the line ends; a part of them counts as nothing.
  const ssize_t size = recv(connection_, bytes.data(), count, MSG_WAITALL);
  return size == static_cast<ssize_t>(count) ? bytes : "";
}

void ScriptedSocketServer::Write(std::string_view bytes) const {
  // Without the flag, writing to a connection the client has closed would raise SIGPIPE and end
  // the test program.
  send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace dl::test
