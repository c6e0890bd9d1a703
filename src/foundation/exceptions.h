/// The failures that the log hook tells apart. It knows them by their type names, so renaming one
/// changes what the player is shown.
#pragma once

#include <string>

#include "engine/exception.h"

namespace dl {

/// The server refused a request. The message is its error code, ": " and the payload's text.
class NetworkException : public Exception {
 public:
  using Exception::Exception;
};

/// Ends a flow without any dialog.
class SilentException : public Exception {
 public:
  using Exception::Exception;
};

/// Misuse of a service, shown as it is. The tag is the name of the class that noticed.
class NoisyException : public Exception {
 public:
  NoisyException(const std::string& tag, const std::string& code, const std::string& detail)
      : Exception(tag + ":" + code + ":" + detail) {}
};

}  // namespace dl
