#include "companion/hooke_substitution.hpp"

#include <cmath>

namespace tensor3d::companion {
namespace {

void strainsFromStresses(const numerics::Matrix3& s, HookeSubstitution& h) {
  h.otherNormals = {s[1][1] + s[2][2], s[0][0] + s[2][2], s[0][0] + s[1][1]};
  for (int i = 0; i < 3; ++i) {
    h.poissonTerms[i] = h.poisson * h.otherNormals[i];
    h.result[i][i] = (s[i][i] - h.poissonTerms[i]) / h.modulus;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i != j) h.result[i][j] = s[i][j] / (2.0 * h.shearModulus);
    }
  }
}

void stressesFromStrains(const numerics::Matrix3& e, HookeSubstitution& h) {
  h.volumeStrain = e[0][0] + e[1][1] + e[2][2];
  h.lambdaTerm = h.lameLambda * h.volumeStrain;
  for (int i = 0; i < 3; ++i) {
    h.shearTerms[i] = 2.0 * h.shearModulus * e[i][i];
    h.result[i][i] = h.shearTerms[i] + h.lambdaTerm;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i != j) h.result[i][j] = 2.0 * h.shearModulus * e[i][j];
    }
  }
}

}  // namespace

HookeSubstitution hookeSubstitutionOf(const numerics::Matrix3& tensor, TensorQuantity given,
                                      double modulus, double poisson,
                                      const numerics::Matrix3& reported) {
  HookeSubstitution h;
  h.given = given;
  h.modulus = modulus;
  h.poisson = poisson;
  h.shearModulus = modulus / (2.0 * (1.0 + poisson));
  h.lameLambda = modulus * poisson / ((1.0 + poisson) * (1.0 - 2.0 * poisson));
  const numerics::Matrix3 symmetric = numerics::symmetricFromUpper(tensor);
  if (given == TensorQuantity::Stress) {
    strainsFromStresses(symmetric, h);
  } else {
    stressesFromStrains(symmetric, h);
  }
  h.defined = true;
  for (const numerics::Vector3& row : h.result) {
    for (const double x : row) h.defined = h.defined && std::isfinite(x);
  }
  h.reported = reported;
  for (int i = 0; i < 3; ++i)
    h.differenceFromReported[i] = numerics::difference(h.result[i], reported[i]);
  return h;
}

}  // namespace tensor3d::companion
