/// The HTTP client. Transfers advance at the start of every frame and never block one. Only http
/// and https are spoken, after redirects too, and certificates are verified. Main thread only.
///
///     HttpResponse reply = co_await Http::Fetch(HttpRequest::Get(url));  // In a task.
///
///     HttpTransfer transfer(HttpRequest::Get(url));                      // In a routine.
///     co_yield Wait::For(transfer.Finished());
#pragma once

#include <functional>
#include <memory>

#include "engine/task.h"
#include "platform/http_message.h"

namespace dl {

/// A transfer under way, or its outcome. Dropping it cancels the transfer.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(HttpTransfer&&) noexcept;
  HttpTransfer& operator=(HttpTransfer&&) noexcept;
  ~HttpTransfer();

  /// Never true in the frame in which the transfer began.
  bool IsDone() const;

  /// How much of the reply has come, from 0 to 1.
  float Progress() const;

  /// Throws until the transfer is done.
  const HttpResponse& Response() const;

  /// Completes when the transfer is done, well or badly, and is dropped when it is cancelled.
  Task<> Finished() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

namespace Http {

/// A transfer that runs to its end. Its failures are in the response, and are not thrown.
Task<HttpResponse> Fetch(HttpRequest request);

/// For those who run frames on a manual clock: sleeps until the transfers under way have ended, so
/// that the next frame delivers them. Each transfer is waited for at most `patience` real seconds
/// over all calls, so a stalled one holds the clock up only once. Nor does it wait for as many
/// transfers as `countStalled` says that a test's server is holding back.
void WaitForTransfers(double patience, const std::function<int()>& countStalled = {});

}  // namespace Http
}  // namespace dl
