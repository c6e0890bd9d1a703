/*
 * Checks an address and passes it to the replacement opener if one is set, else to the desktop's
 * `xdg-open`. Refused addresses and failed starts are only logged, so the caller gets no result.
 */
#include "platform/browser.h"

#include <cstring>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/url.h"

namespace dl::Browser {
namespace {

void OpenOnDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  // The arguments must be mutable and end with null, hence the local copies. No shell takes part,
  // so an "&" in the address needs no quoting.
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (const int error =
          posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Error(
        fmt::format("[Browser] cannot start {} for {}: {}", program, url, std::strerror(error)));
    return;
  }
  // The child may last as long as the browser does, so it is reaped off the main thread.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

Opener replacement;

}  // namespace

void OpenUrl(const std::string& url) {
  if (!Url::IsWeb(url)) {
    Log::Warning(fmt::format("[Browser] not a web address: {}", url));
  } else if (replacement) {
    replacement(url);
  } else {
    OpenOnDesktop(url);
  }
}

void SetOpener(Opener opener) {
  replacement = std::move(opener);
}

}  // namespace dl::Browser
