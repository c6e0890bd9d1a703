/*
 * Hands out the banner hooks as one shared object, made and held by `Immortal`.
 */
#include "ui/dialog/dialog_banner.h"

#include "engine/immortal.h"

namespace dl {

DialogBanner& DialogBanner::Hooks() {
  return Immortal<DialogBanner>();
}

}  // namespace dl
