/// Awaitable downloads from any web address, outside the command pipeline and the caches.
#pragma once

#include <string>
#include <string_view>

#include "data/json/json_data.h"
#include "engine/graphics/sprite.h"
#include "engine/task.h"
#include "platform/url.h"

namespace dl::HttpUtil {

/// None when the reply is no picture.
Task<Sprite> RequestTextureAsync(std::string url);

/// Logs the URL and the body, so it is not for anything secret.
Task<JsonData> RequestJson(std::string url);

/// The URL with the parameters put over those of its query. Values are escaped, and keys are not.
std::string MakeGetUrl(std::string_view url, const FormFields& paramDic);

}  // namespace dl::HttpUtil
