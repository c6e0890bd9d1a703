/// Points the platform commands and the remote files at the chosen environment's addresses.
#pragma once

#include <string>

namespace dl::GameEntrace {

/// At start-up, before any request: chooses the environment, and follows every later change.
void Init();

void OnEntrceChanged(const std::string& entrace);

}  // namespace dl::GameEntrace
