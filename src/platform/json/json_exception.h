/// The failure of reading or writing JSON text.
#pragma once

#include "engine/exception.h"

namespace dl {

class JsonException : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace dl
