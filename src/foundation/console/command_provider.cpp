/*
 * Forwards a provider's output to its console, and throws while none is set.
 */
#include "foundation/console/command_provider.h"

#include "foundation/console/console_service.h"

namespace dl {

void CommandProvider::Print(LogLevel level, const std::string& text) const {
  if (!consoleService) throw NullReferenceException("the provider has no console");
  consoleService->Print(level, text);
}

}  // namespace dl
