// Vectors and 3x3 matrices in double precision: the one matrix type of the
// double-precision work (the companion, the criteria, the rotations, the
// tests' references).
#pragma once

#include <array>

namespace tensor3d::numerics {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;  // by rows: m[i][j] is row i + 1, column j + 1

// Inline: the eigen-solver of the batch program calls them per row.
inline double dot(const Vector3& a, const Vector3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline Vector3 scaled(const Vector3& v, double factor) {
  return {v[0] * factor, v[1] * factor, v[2] * factor};
}

inline Vector3 difference(const Vector3& a, const Vector3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double length(const Vector3& v);

Matrix3 product(const Matrix3& a, const Matrix3& b);
Matrix3 transposed(const Matrix3& m);
Matrix3 identity();

// The symmetric tensor of the diagonal and upper triangle of `m`: the part of
// a tensor as read that the principal analysis uses.
Matrix3 symmetricFromUpper(const Matrix3& m);

// Whether every element is a finite number.
bool allFinite(const Matrix3& m);

// The largest absolute value of the elements: the scale against which
// tolerances are measured and by which the numerics scale.
double largestMagnitude(const Matrix3& m);

}  // namespace tensor3d::numerics
