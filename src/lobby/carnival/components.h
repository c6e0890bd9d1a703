/// The carnival's classes that templates can name.
#pragma once

namespace dl {

void RegisterCarnivalComponents();

}  // namespace dl
