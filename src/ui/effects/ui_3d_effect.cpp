/*
 * Enabling builds a camera, a render texture and an instance of the effect; disabling takes them
 * down again, so each activation starts the effect afresh.
 */
#include "ui/effects/ui_3d_effect.h"

#include "engine/log.h"
#include "engine/scene_object.h"

namespace dl {

void UI3DEffect::Awake() {
  rawImage = Object().GetOrAddComponent<RawImage>();
}

void UI3DEffect::OnEnable() {
  if (!effectPrefab) {
    rawImage->SetTexture({});
    Log::Error("EffectPrefab can't be null");
    return;
  }
  const auto renderTexture = std::make_shared<RenderTexture>(RenderTexture{Object().Size()});
  rtCamera = Camera::Create("UIEffectCamera", renderTexture);
  // The instance hangs below the camera's object, so destroying that object removes both.
  effectPrefab.Instantiate(&rtCamera->Object());
  rawImage->SetRenderTexture(renderTexture);
  rawImage->SetEnabled(true);
}

void UI3DEffect::OnDisable() {
  // There is no camera if the object was enabled without a prefab.
  if (rtCamera) rtCamera->Object().Destroy();
  rawImage->SetRenderTexture({});
  rawImage->SetEnabled(false);
}

}  // namespace dl
