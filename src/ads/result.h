/// How the ad services answer when a failure is an everyday outcome and not an exception.
#pragma once

#include <string>

namespace dl {

enum class Status2 { Success, Fail };
enum class Status3 { Success, Fail, Cancel };

template <class T>
struct Result {
  T status = T::Success;
  std::string errorMsg;  ///< Empty unless it failed.
};

}  // namespace dl
