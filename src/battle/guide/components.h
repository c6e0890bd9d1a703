/// The tutorial's classes that templates can name.
#pragma once

namespace dl {

void RegisterGuideComponents();

}  // namespace dl
