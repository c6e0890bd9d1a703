/// The component classes of this room that templates use.
#pragma once

namespace dl {

void RegisterAdComponents();

}  // namespace dl
