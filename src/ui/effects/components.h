/// The effects' component classes that templates use.
#pragma once

namespace dl {

void RegisterEffectComponents();

}  // namespace dl
