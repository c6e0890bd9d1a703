/// The failures of a call that was given something it cannot work with.
#pragma once

#include <string>

#include "engine/exception.h"

namespace dl {

class ArgumentException : public Exception {
 public:
  using Exception::Exception;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& parameter)
      : ArgumentException(parameter + " must not be null or empty") {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  using ArgumentException::ArgumentException;
};

}  // namespace dl
