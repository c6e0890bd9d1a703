/// What the lobby's buttons do that lead to a page about the player.
#pragma once

#include <string_view>

#include "shell/player/game_info.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_engine.h"

namespace dl {

inline void OpenForPlayer(std::string_view page) {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine::Stuff().Forward(page, GameInfo::Stuff().Role());
}

}  // namespace dl
