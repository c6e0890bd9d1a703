/*
 * Plain arithmetic on points, rectangles and sizes, without any state.
 */
#include "foundation/helpers/math_util.h"

#include <algorithm>
#include <cmath>

namespace dl {

// Saves the square root; compare the result with a squared limit, such as 25 for a distance of 5.
float MathUtil::PointDistancePower2(Vec2 p1, Vec2 p2) {
  const Vec2 gap = p2 - p1;
  return gap.x * gap.x + gap.y * gap.y;
}

bool MathUtil::IsRectIntersect(const Rect& a, const Rect& b) {
  return a.min.x <= b.Max().x && b.min.x <= a.Max().x && a.min.y <= b.Max().y &&
         b.min.y <= a.Max().y;
}

// The larger ratio wins: for 2x4 over 4x4 the ratios are 2 and 1, and scale 2 gives 4x8.
float MathUtil::GetScaleLetRectACoverRectB(Vec2 size1, Vec2 size2) {
  return std::max(size2.x / size1.x, size2.y / size1.y);
}

// The smaller ratio wins: the same sizes give scale 1, and 2x4 stays within 4x4.
float MathUtil::GetScaleLetRectATouchRectB(Vec2 size1, Vec2 size2) {
  return std::min(size2.x / size1.x, size2.y / size1.y);
}

float ToolFunc::Distance(Point3 start, Point3 end) {
  return std::hypot(end.x - start.x, end.y - start.y, end.z - start.z);
}

float ToolFunc::DistanceNoY(Point3 start, Point3 end) {
  return std::hypot(end.x - start.x, end.z - start.z);
}

void ToolFunc::ValueAmendToFloat(float& value) {
  if (value != 0 && std::abs(value) < 1) value = std::copysign(1.0F, value);
}

bool ToolFunc::ValueIsSame(float value1, float value2) {
  return std::abs(value1 - value2) < 0.1F;
}

}  // namespace dl
