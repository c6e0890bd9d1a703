#include "engine/components.h"

#include "engine/motion/animation.h"
#include "engine/motion/particle_system.h"
#include "engine/templates/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/canvas_scaler.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace dl {

void RegisterEngineComponents() {
  RegisterComponents<Animation, Button, CanvasGroup, CanvasScaler, Dropdown, HorizontalLayout,
                     Image, InputField, Panel, ParticleSystem, RawImage, RectMask, ScrollRect,
                     Slider, Text, Toggle, VerticalLayout>();
}

}  // namespace dl
