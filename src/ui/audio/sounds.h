/// The names of the sound effects and of the music, as `AudioManager` takes them.
#pragma once

#include <string_view>

namespace dl::Sounds {

inline constexpr std::string_view kUiClick = "ui_click";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kClose = "close";
inline constexpr std::string_view kRollDice = "rolldiece";
inline constexpr std::string_view kPlaneMove = "plane_move";
inline constexpr std::string_view kPlaneGoHome = "plane_gohome";
inline constexpr std::string_view kPlaneEnd = "plane_end";

inline constexpr std::string_view kLobbyMusic = "vemo_bgm_1";
inline constexpr std::string_view kBattleMusic = "battle3";

}  // namespace dl::Sounds
