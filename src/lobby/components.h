/// The component classes of the lobby page, its bars, its mode list and the two role forms.
#pragma once

namespace dl {

void RegisterLobbyComponents();

}  // namespace dl
