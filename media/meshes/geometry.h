#pragma once

#include <cmath>

/// Small value types for building meshes in world units: x right, y forward, -z up.
struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalized(Vec3 a) {
  const double l = length(a);
  return l > 0 ? a * (1.0 / l) : a;
}

constexpr double kPi = 3.14159265358979323846;
inline double radians(double degrees) { return degrees * kPi / 180.0; }

/// Row-major 3x3 rotation; apply() multiplies a column vector.
struct Mat3 {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  Vec3 apply(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Mat3 operator*(const Mat3& o) const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
  }
};

/// Rotation by `degrees` about a unit axis (right-hand rule in the mathematical sense).
inline Mat3 rotation(Vec3 axis, double degrees) {
  axis = normalized(axis);
  const double a = radians(degrees), c = std::cos(a), s = std::sin(a), t = 1 - c;
  Mat3 r;
  r.m[0][0] = t * axis.x * axis.x + c;
  r.m[0][1] = t * axis.x * axis.y - s * axis.z;
  r.m[0][2] = t * axis.x * axis.z + s * axis.y;
  r.m[1][0] = t * axis.x * axis.y + s * axis.z;
  r.m[1][1] = t * axis.y * axis.y + c;
  r.m[1][2] = t * axis.y * axis.z - s * axis.x;
  r.m[2][0] = t * axis.x * axis.z - s * axis.y;
  r.m[2][1] = t * axis.y * axis.z + s * axis.x;
  r.m[2][2] = t * axis.z * axis.z + c;
  return r;
}
inline Mat3 rotX(double degrees) { return rotation({1, 0, 0}, degrees); }
inline Mat3 rotY(double degrees) { return rotation({0, 1, 0}, degrees); }
inline Mat3 rotZ(double degrees) { return rotation({0, 0, 1}, degrees); }

/// Rotation then translation, for placing a part of a mesh.
struct Transform {
  Mat3 rot;
  Vec3 offset;

  Vec3 point(Vec3 p) const { return rot.apply(p) + offset; }
  Vec3 direction(Vec3 d) const { return rot.apply(d); }
  Transform operator*(const Transform& inner) const { return {rot * inner.rot, point(inner.offset)}; }
};

inline Transform at(Vec3 offset, Mat3 rot = Mat3{}) { return {rot, offset}; }

/// Unit quaternion (w, x, y, z) of a rotation matrix.
struct Quat {
  double w = 1, x = 0, y = 0, z = 0;
};

inline Quat toQuat(const Mat3& r) {
  const auto& m = r.m;
  Quat q;
  const double trace = m[0][0] + m[1][1] + m[2][2];
  if (trace > 0) {
    const double s = std::sqrt(trace + 1.0) * 2;
    q = {0.25 * s, (m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s};
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2;
    q = {(m[2][1] - m[1][2]) / s, 0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s};
  } else if (m[1][1] > m[2][2]) {
    const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2;
    q = {(m[0][2] - m[2][0]) / s, (m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s};
  } else {
    const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2;
    q = {(m[1][0] - m[0][1]) / s, (m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s};
  }
  return q;
}

/// A point given by its height above the ground (the world's up is −z).
inline Vec3 P(double x, double y, double height) { return {x, y, -height}; }

inline Mat3 transposed(const Mat3& a) {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
  return r;
}

/// The smallest rotation that turns unit direction `from` into `to`.
inline Mat3 aim(Vec3 from, Vec3 to) {
  from = normalized(from);
  to = normalized(to);
  const Vec3 axis = cross(from, to);
  const double s = length(axis), c = dot(from, to);
  if (s < 1e-9) {
    if (c > 0) return Mat3{};
    const Vec3 other = std::fabs(from.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return rotation(cross(from, other), 180);
  }
  return rotation(axis, std::atan2(s, c) * 180.0 / kPi);
}
