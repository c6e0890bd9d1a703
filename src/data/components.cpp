/*
 * Passes the three localization classes to the engine's component register in one call.
 */
#include "data/components.h"

#include "data/localization/localization_text.h"
#include "data/localization/ui_localization.h"
#include "engine/templates/register.h"

namespace dl {

void RegisterDataComponents() {
  RegisterComponents<LocalizationText, UIFont, UILocalization>();
}

}  // namespace dl
