/// Distances, overlaps and scales.
#pragma once

#include "engine/geometry.h"

namespace dl {

/// A point in space, with y upwards.
struct Point3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

namespace MathUtil {

/// The square of the distance.
float PointDistancePower2(Vec2 p1, Vec2 p2);
/// Edges that touch count.
bool IsRectIntersect(const Rect& a, const Rect& b);
/// The scale at which the first size covers the second, and at which it just fits inside.
float GetScaleLetRectACoverRectB(Vec2 size1, Vec2 size2);
float GetScaleLetRectATouchRectB(Vec2 size1, Vec2 size2);

}  // namespace MathUtil

namespace ToolFunc {

float Distance(Point3 start, Point3 end);
float DistanceNoY(Point3 start, Point3 end);
/// Pushes a value between -1 and 1, other than 0, out to whichever is on its side.
void ValueAmendToFloat(float& value);
/// Whether they are less than 0.1 apart.
bool ValueIsSame(float value1, float value2);

}  // namespace ToolFunc
}  // namespace dl
