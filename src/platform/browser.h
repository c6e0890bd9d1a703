/// Opens web pages outside the game.
#pragma once

#include <functional>
#include <string>

namespace dl::Browser {

/// Addresses come from servers, so anything but http and https is refused with a warning.
void OpenUrl(const std::string& url);

using Opener = std::function<void(const std::string& url)>;

/// Replaces the user's browser, for tests and the test driver.
void SetOpener(Opener opener);

}  // namespace dl::Browser
