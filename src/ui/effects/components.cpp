/*
 * Passes the effect classes to the template register in one call; a new one has to join the list
 * below.
 */
#include "ui/effects/components.h"

#include "engine/templates/register.h"
#include "ui/effects/raw_image_uv.h"
#include "ui/effects/rect_mask_3d.h"
#include "ui/effects/screen_match.h"
#include "ui/effects/ui_3d_effect.h"
#include "ui/effects/ui_fx_simple.h"

namespace dl {

void RegisterEffectComponents() {
  RegisterComponents<RawImageUV, RectItem3D, RectMask3D, ScreenMatch, UI3DEffect, UIFxSimple>();
}

}  // namespace dl
