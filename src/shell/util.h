/// Helpers for every page: dialogs, prompts, colours and telemetry. `setHeadIcon`, `encodeUrl` and
/// `decodeUrl` come with the headers below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/task.h"
#include "foundation/callbacks.h"
#include "ui/dialog/dialog_style.h"
#include "ui/url_text.h"
#include "ui/user_info_head_icon.h"

namespace dl::Util {

inline bool develope = false;

/// Queues a dialog; the arguments are those of `GameDialogArg`. The callback hears `kDialogOk` or
/// `kDialogCancel` later, so what it captures must be a `Ref`. A logout drops waiting dialogs.
void Dialog(DialogStyle style, std::string title, std::string content, StringCallBack callback = {},
            bool hasAd = false, std::string left = {}, std::string right = {},
            bool reverse = false);
/// The same, with the answer as the result.
Task<std::string> DialogAsync(DialogStyle style, std::string title, std::string content,
                              bool hasAd = false, std::string left = {}, std::string right = {},
                              bool reverse = false);

/// Shows what the player has received, in place of any such prompt that is open.
void SinglePromptItem(const std::string& title, int itemID, int num);
void MultiplePromptItem(const std::string& title, const std::vector<int>& ids,
                        const std::vector<int>& nums);

/// From "RRGGBB" or "RRGGBBAA". Any other text fails.
Color HexToColor(std::string_view hex);

/// Posts the key to the platform server, and then sends it as an app event. Needs a login.
Task<> SendStatistics(std::string key, int value);
/// Sends an app event through the social network, in the markets where that is wanted.
Task<> SendFbTrack(std::string key, int value);

}  // namespace dl::Util
