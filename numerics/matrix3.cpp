#include "numerics/matrix3.hpp"

#include <algorithm>
#include <cmath>

namespace tensor3d::numerics {

double length(const Vector3& v) { return std::sqrt(dot(v, v)); }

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

bool allFinite(const Matrix3& m) {
  for (const Vector3& row : m) {
    for (const double x : row) {
      if (!std::isfinite(x)) return false;
    }
  }
  return true;
}

double largestMagnitude(const Matrix3& m) {
  double largest = 0.0;
  for (const Vector3& row : m) {
    for (const double x : row) largest = std::max(largest, std::fabs(x));
  }
  return largest;
}

}  // namespace tensor3d::numerics
