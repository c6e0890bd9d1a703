/// Makes every page and component class of the game known to templates.
#pragma once

namespace dl {

void RegisterGameComponents();

}  // namespace dl
