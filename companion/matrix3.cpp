#include "companion/matrix3.hpp"

#include <algorithm>
#include <cmath>

namespace tensor3d::companion {

double dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double length(const Vector3& v) { return std::sqrt(dot(v, v)); }

Vector3 scaled(const Vector3& v, double factor) {
  return {v[0] * factor, v[1] * factor, v[2] * factor};
}

Vector3 difference(const Vector3& a, const Vector3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Matrix3 product(const Matrix3& a, const Matrix3& b) {
  Matrix3 c{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  }
  return c;
}

Matrix3 transposed(const Matrix3& m) {
  Matrix3 t{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) t[i][j] = m[j][i];
  }
  return t;
}

Matrix3 identity() {
  return {Vector3{1.0, 0.0, 0.0}, Vector3{0.0, 1.0, 0.0}, Vector3{0.0, 0.0, 1.0}};
}

Matrix3 symmetricFromUpper(const Matrix3& m) {
  Matrix3 s = m;
  s[1][0] = m[0][1];
  s[2][0] = m[0][2];
  s[2][1] = m[1][2];
  return s;
}

double largestMagnitude(const Matrix3& m) {
  double largest = 0.0;
  for (const Vector3& row : m) {
    for (const double x : row) largest = std::max(largest, std::fabs(x));
  }
  return largest;
}

}  // namespace tensor3d::companion
