/// The engine's own component classes. Templates know them without being told.
#pragma once

namespace dl {

void RegisterEngineComponents();

}  // namespace dl
