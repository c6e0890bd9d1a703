/// The link that opened the app.
#pragma once

#include <string>

#include "platform/url.h"

namespace dl::IntentService {

/// Empty when the app was not opened by a link.
std::string Url();

/// The link's query in order, not decoded. A repeated name keeps its last value.
FormFields Param();

}  // namespace dl::IntentService
