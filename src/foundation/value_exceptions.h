/// The failures of asking a value, a map or a text for what it does not hold.
#pragma once

#include "engine/exception.h"

namespace dl {

/// The object is in no state for the call.
class InvalidOperationException : public Exception {
 public:
  using Exception::Exception;
};

class InvalidCastException : public Exception {
 public:
  using Exception::Exception;
};

class KeyNotFoundException : public Exception {
 public:
  using Exception::Exception;
};

/// A text does not parse as what it should be.
class FormatException : public Exception {
 public:
  using Exception::Exception;
};

class OverflowException : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace dl
