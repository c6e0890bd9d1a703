/*
 * `Start` settles the size of the visible window once, and `Update` moves its corner every frame.
 */
#include "ui/effects/raw_image_uv.h"

#include <cmath>

#include "engine/frame.h"
#include "engine/scene_object.h"

namespace dl {

void RawImageUV::Start() {
  if (!target) target = Object().Require<RawImage>();
  const Vec2 size = target->Object().Size();
  const Vec2 picture = target->Texture() ? target->Texture().Size() : size;
  // A width of 200 over a picture 50 wide shows 4 copies; without a texture it is 1.
  wc = UV_W != 0 ? UV_W : size.x / picture.x;
  hc = UV_H != 0 ? UV_H : size.y / picture.y;
}

void RawImageUV::Update() {
  if (!target) return;
  // The remainder keeps the offset below one picture: 0.75 + 0.5 becomes 0.25.
  ox = std::fmod(ox + Frame::DeltaTime() * SpeedX, 1.0F);
  oy = std::fmod(oy + Frame::DeltaTime() * SpeedY, 1.0F);
  target->SetUvRect({{ox, oy}, {wc, hc}});
}

}  // namespace dl
