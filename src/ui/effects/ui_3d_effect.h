/// Plays an effect off screen, before a camera of its own, and shows the picture in this object's
/// rectangle. The effect exists only while the object is active.
#pragma once

#include "engine/templates/template.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/raw_image.h"

namespace dl {

class UI3DEffect : public Component {
 public:
  Template effectPrefab;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Its object holds the effect's instance, and it shares the render texture with `rawImage`.
  Ref<Camera> rtCamera;
  Ref<RawImage> rawImage;

  DL_COMPONENT(UI3DEffect, Component, effectPrefab)
};

}  // namespace dl
