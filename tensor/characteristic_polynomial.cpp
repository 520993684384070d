#include "tensor/characteristic_polynomial.hpp"

namespace tensor3d {

// The grouping is part of the result: in single precision a different order
// of the same sums gives different last digits in the report.
std::array<Real, 3> characteristicPolynomial(const Tensor3& t) {
  const Real t11 = t(1, 1);
  const Real t12 = t(1, 2);
  const Real t13 = t(1, 3);
  const Real t22 = t(2, 2);
  const Real t23 = t(2, 3);
  const Real t33 = t(3, 3);
  const Real i1 = (t11 + t22) + t33;
  const Real minorSum = (((-(t12 * t12)) - t13 * t13) - t23 * t23) + t22 * t33;
  const Real minusI2 = -((t22 + t33) * t11 + minorSum);
  const Real i3 = ((t12 * t23 - t22 * t13) * t13 + (t22 * t33 - t23 * t23) * t11) -
                  (t33 * t12 - t13 * t23) * t12;
  return {i1, minusI2, i3};
}

}  // namespace tensor3d
