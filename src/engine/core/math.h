#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace lanternfall {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * Pi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Length(Vector2 vector) { return std::hypot(vector.x, vector.y); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }

// Not clamped: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Drops the fraction. Saturates where a plain cast would be undefined, and takes NaN as 0.
inline int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

// An axis-aligned rectangle.
struct Rect {
  Vector2 Min;
  Vector2 Max;

  Vector2 Size() const { return Max - Min; }
  Vector2 Center() const { return (Min + Max) * 0.5f; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
            {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
  }
  bool Contains(Vector2 point) const {
    return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
  }
};

// Carries points from one 2D frame into another.
struct Affine {
  Vector2 XAxis{1, 0};
  Vector2 YAxis{0, 1};
  Vector2 Origin;

  Vector2 Apply(Vector2 point) const { return Origin + XAxis * point.x + YAxis * point.y; }
  float Determinant() const { return XAxis.x * YAxis.y - XAxis.y * YAxis.x; }

  // A collapsed frame has no inverse: every point then goes to its origin.
  Vector2 ApplyInverse(Vector2 point) const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    const Vector2 offset = point - Origin;
    return Vector2(offset.x * YAxis.y - offset.y * YAxis.x, offset.y * XAxis.x - offset.x * XAxis.y) / determinant;
  }

  // First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {XAxis * inner.XAxis.x + YAxis * inner.XAxis.y, XAxis * inner.YAxis.x + YAxis * inner.YAxis.y,
            Apply(inner.Origin)};
  }
};

}  // namespace lanternfall
