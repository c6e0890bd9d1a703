#include "ads/components.h"

#include "ads/stand_in/ad_card.h"
#include "engine/templates/register.h"

namespace dl {

void RegisterAdComponents() {
  RegisterComponents<AdCard>();
}

}  // namespace dl
