/// Points, rectangles and transforms in the plane. The y axis points up.
#pragma once

namespace dl {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }

  float Length() const;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
  /// How much they take of the width and of the height.
  Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
  Vec2 min;  ///< The bottom-left corner.
  Vec2 size;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, size}; }

  bool operator==(const Rect&) const = default;
  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size / 2; }
  bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
  Rect Inset(const Insets& insets) const {
    return {min + Vec2{insets.left, insets.bottom}, size - insets.Total()};
  }
};

/// Scales, then turns, then moves.
struct Transform {
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees, counter-clockwise.

  Vec2 Apply(Vec2 point) const;
  /// The point that `Apply` maps to this one. An axis scaled to nothing gives 0.
  Vec2 Unapply(Vec2 point) const;
  /// This transform after `inner`. Turning something under an uneven scale does not skew it.
  Transform operator*(const Transform& inner) const;
  /// The smallest upright rectangle that holds the transformed one.
  Rect Bounds(const Rect& rect) const;
};

template <class T>
T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

}  // namespace dl
