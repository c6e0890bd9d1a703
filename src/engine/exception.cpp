#include "engine/exception.h"

#include "engine/log.h"
#include "engine/type_name.h"

namespace dl {

std::string DescribeFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return TypeName(typeid(error)) + ": " + error.what();
  } catch (...) {
    return "Exception: unknown failure";
  }
}

void ReportFailure(const std::exception_ptr& failure) noexcept {
  Log::Write(LogType::Exception, DescribeFailure(failure));
}

}  // namespace dl
