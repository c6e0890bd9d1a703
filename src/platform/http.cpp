#include "platform/http.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/frame.h"
#include "engine/immortal.h"
#include "platform/curl_exchange.h"

namespace dl {

struct HttpTransfer::State {
  explicit State(HttpRequest request);
  ~State();

  std::optional<CurlExchange> exchange;  ///< Until the response is delivered.
  std::optional<CURLcode> ending;        ///< From when libcurl has finished.
  std::optional<HttpResponse> response;
  CompletionSource<> finished;
  double secondsWaited = 0;
};

namespace {

using Transfer = HttpTransfer::State;

/// Made by the first transfer, which keeps libcurl's start-up out of the game's.
class Multiplexer {
 public:
  Multiplexer() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw Exception("cannot start the HTTP client");
    Frame::Began().Add([this] { Pump(); });
  }

  void Add(Transfer& transfer) {
    if (curl_multi_add_handle(multi_, transfer.exchange->Handle()) != CURLM_OK) {
      transfer.ending = CURLE_FAILED_INIT;
    }
    transfers_.push_back(&transfer);
  }

  void Remove(Transfer& transfer) {
    curl_multi_remove_handle(multi_, transfer.exchange->Handle());
    std::erase(transfers_, &transfer);
  }

  void Wait(double patience, const std::function<int()>& countStalled) {
    using RealClock = std::chrono::steady_clock;
    constexpr int kSliceMillis = 5;
    for (Advance(); CountAwaited(patience) > (countStalled ? countStalled() : 0); Advance()) {
      const auto begin = RealClock::now();
      curl_multi_poll(multi_, nullptr, 0, kSliceMillis, nullptr);
      const std::chrono::duration<double> waited = RealClock::now() - begin;
      for (Transfer* transfer : transfers_) transfer->secondsWaited += waited.count();
    }
  }

 private:
  void Pump() {
    Advance();
    // Searched afresh each time, because a waiter may start or cancel any transfer.
    while (Transfer* transfer = FirstEnded()) {
      Remove(*transfer);
      transfer->response = transfer->exchange->Finish(*transfer->ending);
      transfer->exchange.reset();
      transfer->finished.SetResult();
    }
  }

  void Advance() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      for (Transfer* transfer : transfers_) {
        if (transfer->exchange->Handle() == message->easy_handle) {
          transfer->ending = message->data.result;
        }
      }
    }
  }

  Transfer* FirstEnded() const {
    for (Transfer* transfer : transfers_) {
      if (transfer->ending) return transfer;
    }
    return nullptr;
  }

  std::ptrdiff_t CountAwaited(double patience) const {
    return std::ranges::count_if(transfers_, [patience](const Transfer* transfer) {
      return !transfer->ending && transfer->secondsWaited < patience;
    });
  }

  CURLM* multi_ = nullptr;
  std::vector<Transfer*> transfers_;  ///< Oldest first, which is the order of delivery.
};

/// None until the first transfer.
Multiplexer* multiplexer = nullptr;

}  // namespace

HttpTransfer::State::State(HttpRequest request) {
  multiplexer = &Immortal<Multiplexer>();
  exchange.emplace(std::move(request));
  multiplexer->Add(*this);
}

HttpTransfer::State::~State() {
  if (exchange) multiplexer->Remove(*this);
}

HttpTransfer::HttpTransfer(HttpRequest request)
    : state_(std::make_unique<State>(std::move(request))) {}

HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const {
  return state_->response.has_value();
}

float HttpTransfer::Progress() const {
  return IsDone() ? 1 : state_->exchange->Progress();
}

const HttpResponse& HttpTransfer::Response() const {
  if (!IsDone()) throw Exception("the transfer is not done");
  return *state_->response;
}

Task<> HttpTransfer::Finished() const {
  return state_->finished.GetTask();
}

namespace Http {

Task<HttpResponse> Fetch(HttpRequest request) {
  const HttpTransfer transfer(std::move(request));
  co_await transfer.Finished();
  co_return transfer.Response();
}

void WaitForTransfers(double patience, const std::function<int()>& countStalled) {
  if (multiplexer) multiplexer->Wait(patience, countStalled);
}

}  // namespace Http
}  // namespace dl
