// Hooke's law for an isotropic material: stresses to strains or strains to
// stresses.
#pragma once

#include "tensor/real.hpp"
#include "tensor/tensor3.hpp"
#include "tensor/tensor_quantity.hpp"

namespace tensor3d {

struct ElasticConstants {
  Real E = 0.0f;
  Real nu = 0.0f;
  Real G = 0.0f;
  Real lambda = 0.0f;
};

// Derives the moduli that are known as soon as E and nu are read: the shear
// modulus G. Lame's lambda is derived by the conversion alone.
void deriveModuli(ElasticConstants& elastic);

// The conversions read the diagonal and upper triangle only and fill both
// triangles of the 3x3 block of their result, which may be the input itself.
// Strains are tensor strains.
// stressesFromStrains needs G and lambda, strainsFromStresses E, nu and G.
void stressesFromStrains(const Tensor3& strains, const ElasticConstants& elastic,
                         Tensor3& stresses);
void strainsFromStresses(const Tensor3& stresses, const ElasticConstants& elastic,
                         Tensor3& strains);

struct ConvertedTensor {
  Tensor3 tensor;             // symmetric, in its leading 3x3 block
  TensorQuantity quantity{};  // strains after stresses, stresses after strains
  ElasticConstants elastic;   // the constants given, with lambda derived
  // (t11 + t22) + t33 of the tensor given: the volume strain of strains.
  Real linearInvariant = 0.0f;
};

// Converts `tensor`, which holds `given`, with the constants `elastic`, whose
// G must be derived.
ConvertedTensor convertTensor(const Tensor3& tensor, TensorQuantity given,
                              const ElasticConstants& elastic);

}  // namespace tensor3d
