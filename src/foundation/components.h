/// Makes the foundation's component classes known to templates.
#pragma once

namespace dl {

void RegisterFoundationComponents();

}  // namespace dl
