/// The data room's component classes, for templates.
#pragma once

namespace dl {

void RegisterDataComponents();

}  // namespace dl
