/*
 * Registers the ad card and both house ad pages with the templates in one call.
 */
#include "ads/components.h"

#include "ads/house/house_ad_pages.h"
#include "ads/stand_in/ad_card.h"
#include "engine/templates/register.h"

namespace dl {

void RegisterAdComponents() {
  RegisterComponents<AdCard, FakeAdPage, WebAdPage>();
}

}  // namespace dl
