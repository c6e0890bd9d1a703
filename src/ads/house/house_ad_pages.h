/// The frames of two ad screens of our own. Nothing opens them.
#pragma once

#include <string_view>

#include "engine/widgets/button.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "foundation/code_linker_util.h"
#include "ui/page.h"

namespace dl {

class HouseAdPage : public Page {
 public:
  Button& Button_close() { return Part(buttonClose_, "visibleContent/$button_close"); }
  dl::Text& Text() { return Part(text_, "visibleContent/$text"); }

 protected:
  /// Looks the part up on first use. Throws when the template lacks it.
  template <class T>
  T& Part(Ref<T>& cache, std::string_view path) {
    if (!cache) cache = CodeLinkerUtil::FindByPath(Object(), path)->template Require<T>();
    return *cache;
  }

 private:
  Ref<Button> buttonClose_;
  Ref<dl::Text> text_;
};

class FakeAdPage : public HouseAdPage {
 public:
  RawImage& Image() { return Part(image_, "visibleContent/$image"); }

 private:
  Ref<RawImage> image_;

  DL_COMPONENT(FakeAdPage, Page)
};

class WebAdPage : public HouseAdPage {
 public:
  dl::Text& Text_countdown() { return Part(textCountdown_, "visibleContent/$text_countdown"); }
  SceneObject& Top_inset_holder() {
    if (!topInsetHolder_) {
      topInsetHolder_ = CodeLinkerUtil::FindByPath(Object(), "visibleContent/$top_inset_holder");
    }
    return *topInsetHolder_;
  }

 private:
  Ref<dl::Text> textCountdown_;
  Ref<SceneObject> topInsetHolder_;

  DL_COMPONENT(WebAdPage, Page)
};

}  // namespace dl
