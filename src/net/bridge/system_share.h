/// The phone's share sheet.
#pragma once

#include <string>

namespace dl::SystemShare {

void Share(const std::string& title, const std::string& content, const std::string& dialogTitle);

}  // namespace dl::SystemShare
