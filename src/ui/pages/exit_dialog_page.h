/// The frame of a parting page, with a slot for an ad and a banner of our own. Nothing opens it.
#pragma once

#include "engine/widgets/image.h"
#include "foundation/code_linker_util.h"
#include "ui/page.h"

namespace dl {

class ExitDialogPage : public Page {
 public:
  SceneObject& Fbad() const {
    return *CodeLinkerUtil::FindByPath(Object(), "visibleContent/$fbad");
  }
  Image& Image_localbanner() const {
    return CodeLinkerUtil::FindByPath(Object(), "visibleContent/$image_localbanner")
        ->Require<Image>();
  }

  DL_COMPONENT(ExitDialogPage, Page)
};

}  // namespace dl
