// Vectors and 3x3 matrices in double precision, in which the student's
// companion computes: the worked solution, the decomposition, the rotation.
#pragma once

#include <array>

namespace tensor3d::companion {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;  // by rows: m[i][j] is row i + 1, column j + 1

double dot(const Vector3& a, const Vector3& b);
Vector3 cross(const Vector3& a, const Vector3& b);
double length(const Vector3& v);
Vector3 scaled(const Vector3& v, double factor);
Vector3 difference(const Vector3& a, const Vector3& b);

Matrix3 product(const Matrix3& a, const Matrix3& b);
Matrix3 transposed(const Matrix3& m);
Matrix3 identity();

// The symmetric tensor of the diagonal and upper triangle of `m`: the part of
// a tensor as read that the principal analysis uses.
Matrix3 symmetricFromUpper(const Matrix3& m);

// The largest absolute value of the elements: the scale against which the
// tolerances of the companion are measured.
double largestMagnitude(const Matrix3& m);

}  // namespace tensor3d::companion
