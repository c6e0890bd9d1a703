/// The component classes of the weekly draw that templates use.
#pragma once

namespace dl {

void RegisterTreasureComponents();

}  // namespace dl
