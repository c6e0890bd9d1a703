#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dl {
namespace {

Vec2 Turn(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Vec2 Lower(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Upper(Vec2 a, Vec2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

float Vec2::Length() const {
  return std::hypot(x, y);
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = Upper(min, other.min);
  return {low, Upper(Lower(Max(), other.Max()) - low, {})};
}

Vec2 Transform::Apply(Vec2 point) const {
  return position + Turn(point * scale, rotation);
}

Vec2 Transform::Unapply(Vec2 point) const {
  const Vec2 scaled = Turn(point - position, -rotation);
  return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
}

Transform Transform::operator*(const Transform& inner) const {
  return {Apply(inner.position), scale * inner.scale, rotation + inner.rotation};
}

Rect Transform::Bounds(const Rect& rect) const {
  Vec2 low = Apply(rect.min);
  Vec2 high = low;
  for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 point = Apply(rect.min + rect.size * corner);
    low = Lower(low, point);
    high = Upper(high, point);
  }
  return {low, high - low};
}

}  // namespace dl
