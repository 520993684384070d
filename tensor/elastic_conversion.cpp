#include "tensor/elastic_conversion.hpp"

namespace tensor3d {
namespace {

void fillSymmetric(Tensor3& t, Real t11, Real t22, Real t33, Real t12, Real t13, Real t23) {
  t(1, 1) = t11;
  t(2, 2) = t22;
  t(3, 3) = t33;
  t(1, 2) = t12;
  t(2, 1) = t12;
  t(1, 3) = t13;
  t(3, 1) = t13;
  t(2, 3) = t23;
  t(3, 2) = t23;
}

Real linearInvariant(const Tensor3& t) { return (t(1, 1) + t(2, 2)) + t(3, 3); }

Real lameLambda(const ElasticConstants& elastic) {
  const Real nu = elastic.nu;
  return (elastic.E * nu) / ((1.0f + nu) * ((1.0f - nu) - nu));
}

}  // namespace

void deriveModuli(ElasticConstants& elastic) {
  elastic.G = elastic.E / ((elastic.nu + 1.0f) * 2.0f);
}

void stressesFromStrains(const Tensor3& strains, const ElasticConstants& elastic,
                         Tensor3& stresses) {
  const Real w = elastic.G + elastic.G;
  const Real p = elastic.lambda * linearInvariant(strains);
  fillSymmetric(stresses, strains(1, 1) * w + p, strains(2, 2) * w + p, strains(3, 3) * w + p,
                strains(1, 2) * w, strains(1, 3) * w, strains(2, 3) * w);
}

// Products by the reciprocals, not divisions: the last digits depend on it.
void strainsFromStresses(const Tensor3& stresses, const ElasticConstants& elastic,
                         Tensor3& strains) {
  const Real rE = 1.0f / elastic.E;
  const Real rG = 1.0f / elastic.G;
  const Real nu = elastic.nu;
  const Real s11 = stresses(1, 1);
  const Real s22 = stresses(2, 2);
  const Real s33 = stresses(3, 3);
  fillSymmetric(strains, (s11 - (s22 + s33) * nu) * rE, (s22 - (s11 + s33) * nu) * rE,
                (s33 - (s11 + s22) * nu) * rE, (stresses(1, 2) * 0.5f) * rG,
                (stresses(1, 3) * 0.5f) * rG, (stresses(2, 3) * 0.5f) * rG);
}

ConvertedTensor convertTensor(const Tensor3& tensor, TensorQuantity given,
                              const ElasticConstants& elastic) {
  ConvertedTensor result;
  result.elastic = elastic;
  result.elastic.lambda = lameLambda(elastic);
  result.linearInvariant = linearInvariant(tensor);
  if (given == TensorQuantity::Stress) {
    strainsFromStresses(tensor, result.elastic, result.tensor);
    result.quantity = TensorQuantity::Strain;
  } else {
    stressesFromStrains(tensor, result.elastic, result.tensor);
    result.quantity = TensorQuantity::Stress;
  }
  return result;
}

}  // namespace tensor3d
