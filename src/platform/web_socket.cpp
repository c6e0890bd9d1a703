#include "platform/web_socket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// Asio fences the handlers it runs, and GCC warns that ThreadSanitizer cannot follow a fence;
// those handlers pass through the lock of Asio's queue as well, which it does follow.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#include <re2/re2.h>

#include "engine/exception.h"

namespace dl {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr auto kConnectLimit = 10s;
constexpr auto kCloseLimit = 200ms;
constexpr size_t kMaxFrameSize = 1 << 20;

struct Address {
  std::string authority;  ///< Host and port as written, for the "Host" header.
  std::string host;
  std::string port;
  std::string target;
};

Address ParseAddress(const std::string& url) {
  static const RE2 kForm(R"(ws://((?:\[([\w:.]+)\]|([\w.-]+))(?::(\d+))?)([/?][!-~]*)?)");
  Address address;
  std::string ipv6;
  if (!RE2::FullMatch(url, kForm, &address.authority, &ipv6, &address.host, &address.port,
                      &address.target)) {
    // Not quoted, because its query may hold a token.
    throw Exception("not a ws:// address");
  }
  if (address.host.empty()) address.host = ipv6;
  if (address.port.empty()) address.port = "80";
  if (!address.target.starts_with('/')) address.target.insert(0, 1, '/');
  return address;
}

/// A value that one thread hands to another, whose wait for it can be stopped.
template <typename T>
class Handover {
 public:
  void Give(T value) {
    const std::lock_guard lock(mutex_);
    value_ = std::move(value);
    given_.notify_all();
  }

  std::optional<T> Take(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    given_.wait(lock, std::move(stop), [this] { return value_.has_value(); });
    return std::move(value_);
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any given_;
  std::optional<T> value_;
};

struct Lookup {
  tcp::resolver::results_type endpoints;
  error_code error;
};

/// The system's look-up cannot be interrupted, so it runs on a thread that can be left behind.
std::optional<Lookup> LookUp(const Address& address, std::stop_token stop) {
  const auto result = std::make_shared<Handover<Lookup>>();
  std::thread([address, result] {
    asio::io_context context;
    Lookup lookup;
    lookup.endpoints = tcp::resolver(context).resolve(address.host, address.port, lookup.error);
    result->Give(std::move(lookup));
  }).detach();
  return result->Take(std::move(stop));
}

/// One connection from its first attempt to its end. It lives on the client's thread, kept alive
/// by its own pending operations.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(asio::io_context& context, const WebSocket::Listener& listener,
             std::atomic<bool>& connected, std::shared_ptr<Handover<bool>> settled)
      : stream_(context),
        deadline_(context),
        listener_(listener),
        connected_(connected),
        settled_(std::move(settled)) {
    stream_.read_message_max(kMaxFrameSize);
  }

  void Open(const Address& address, const Lookup& lookup) {
    if (lookup.error) return End(lookup.error);
    CutAfter(kConnectLimit);
    asio::async_connect(stream_.next_layer(), lookup.endpoints, Then([this, address] {
                          stream_.async_handshake(address.authority, address.target,
                                                  Then([this] { OnOpen(); }));
                        }));
  }

  void Send(std::string text) {
    if (state_ != State::Open) return;
    outbox_.push_back(std::move(text));
    if (outbox_.size() == 1) WriteNext();
  }

  void Close() {
    if (state_ == State::Opening) return End({});
    if (state_ != State::Open) return;
    state_ = State::Closing;
    CutAfter(kCloseLimit);
    if (outbox_.empty()) WriteNext();
  }

 private:
  enum class State { Opening, Open, Closing, Ended };

  /// A completion that takes the next step, or ends the connection on an error. All have this one
  /// type, so that each of Beast's operations is compiled once.
  struct Completion {
    void operator()(error_code error, auto&&...) const {
      if (error) {
        connection->End(error);
      } else if (connection->state_ != State::Ended) {
        next();
      }
    }

    std::shared_ptr<Connection> connection;
    std::function<void()> next;
  };

  Completion Then(std::function<void()> next) { return {shared_from_this(), std::move(next)}; }

  void CutAfter(std::chrono::milliseconds limit) {
    deadline_.expires_after(limit);
    deadline_.async_wait([self = shared_from_this()](error_code cancelled) {
      if (!cancelled) self->End(asio::error::timed_out);
    });
  }

  void OnOpen() {
    deadline_.cancel();
    state_ = State::Open;
    connected_ = true;
    listener_.opened();
    settled_->Give(true);
    ReadNext();
  }

  void ReadNext() {
    stream_.async_read(inbox_, Then([this] {
                         if (stream_.got_text()) {
                           listener_.received(beast::buffers_to_string(inbox_.data()));
                         }
                         inbox_.clear();
                         ReadNext();
                       }));
  }

  void WriteNext() {
    if (!outbox_.empty()) {
      stream_.async_write(asio::buffer(outbox_.front()), Then([this] {
                            outbox_.pop_front();
                            WriteNext();
                          }));
    } else if (state_ == State::Closing) {
      stream_.async_close(beast::websocket::close_code::normal, Then([this] { End({}); }));
    }
  }

  void End(error_code error) {
    const State before = std::exchange(state_, State::Ended);
    if (before == State::Ended) return;
    error_code ignored;
    stream_.next_layer().close(ignored);
    deadline_.cancel();

    const bool failed =
        error && error != beast::websocket::error::closed && before != State::Closing;
    if (failed) listener_.failed(error.message());
    if (before == State::Opening) return settled_->Give(false);
    connected_ = false;
    listener_.closed(failed ? error.message() : stream_.reason().reason.c_str());
  }

  beast::websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
  asio::steady_timer deadline_;
  beast::flat_buffer inbox_;
  std::deque<std::string> outbox_;  ///< The front one is being written.
  State state_ = State::Opening;
  const WebSocket::Listener& listener_;
  std::atomic<bool>& connected_;
  std::shared_ptr<Handover<bool>> settled_;  ///< Given when the attempt has succeeded or failed.
};

}  // namespace

class WebSocket::Client {
 public:
  Client(const std::string& url, Listener listener)
      : address_(ParseAddress(url)), listener_(std::move(listener)) {}

  ~Client() {
    WithConnection(&Connection::Close);
    keepRunning_.reset();
  }

  void Connect(const std::stop_token& stop) {
    if (connected_) return;
    const std::optional<Lookup> lookup = LookUp(address_, stop);
    if (!lookup) return;
    const auto settled = std::make_shared<Handover<bool>>();
    asio::post(context_, [this, lookup, settled] {
      const auto connection =
          std::make_shared<Connection>(context_, listener_, connected_, settled);
      connection_ = connection;
      connection->Open(address_, *lookup);
    });
    if (!settled->Take(stop)) WithConnection(&Connection::Close);
  }

  bool IsConnected() const { return connected_; }

  void WithConnection(std::function<void(Connection&)> action) {
    asio::post(context_, [this, action = std::move(action)] {
      if (const auto connection = connection_.lock()) action(*connection);
    });
  }

 private:
  const Address address_;
  const Listener listener_;
  std::atomic<bool> connected_ = false;
  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{context_.get_executor()};
  std::weak_ptr<Connection> connection_;
  std::jthread thread_{[this] { context_.run(); }};  ///< Last, so that it is joined first.
};

WebSocket::WebSocket(const std::string& url, Listener listener)
    : client_(std::make_unique<Client>(url, std::move(listener))) {}

WebSocket::~WebSocket() = default;

void WebSocket::Connect(std::stop_token stop) {
  client_->Connect(stop);
}

bool WebSocket::IsConnected() const {
  return client_->IsConnected();
}

void WebSocket::Send(std::string text) {
  client_->WithConnection([text = std::move(text)](Connection& open) { open.Send(text); });
}

void WebSocket::Close() {
  client_->WithConnection(&Connection::Close);
}

}  // namespace dl
