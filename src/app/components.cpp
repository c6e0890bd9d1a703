#include "app/components.h"

#include "data/components.h"
#include "ui/components.h"

namespace dl {

void RegisterGameComponents() {
  RegisterDataComponents();

  RegisterUiComponents();
}

}  // namespace dl
