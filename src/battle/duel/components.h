/// The component classes of the pages around the board.
#pragma once

namespace dl {

void RegisterDuelComponents();

}  // namespace dl
