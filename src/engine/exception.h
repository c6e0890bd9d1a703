/// The base of every failure that the game throws, and the net under every callback.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace dl {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Something absent or destroyed was used as if it were there.
class NullReferenceException : public Exception {
 public:
  using Exception::Exception;
};

/// "TypeName: message", the form in which the log knows failures.
std::string DescribeFailure(const std::exception_ptr& failure);

/// Writes a failure that nobody handled to the log.
void ReportFailure(const std::exception_ptr& failure) noexcept;

/// Runs a callback; whatever it throws is reported, and the game goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    ReportFailure(std::current_exception());
  }
}

}  // namespace dl
