/// The component classes of the board and of the pause page.
#pragma once

namespace dl {

void RegisterBoardComponents();

}  // namespace dl
