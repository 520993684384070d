// One function per criterion, for principal stresses sigma1 >= sigma2 >=
// sigma3 that are finite and not all zero, and strengths already checked.
// Tension is positive; the compression strength is given positive.
#pragma once

#include "criteria/principal_stresses.hpp"
#include "criteria/safety_factor.hpp"

namespace tensor3d::criteria {

// n = Sy / sigma_vM, sigma_vM = sqrt(3 J2).
SafetyFactor vonMisesFactor(const PrincipalStresses& stresses, double yield);

// n = Sy / (sigma1 - sigma3).
SafetyFactor trescaFactor(const PrincipalStresses& stresses, double yield);

// 1/n = max(sigma1 / St if sigma1 > 0, -sigma3 / Sc if sigma3 < 0); a strength
// is needed only when there is stress of its sign.
SafetyFactor rankineFactor(const PrincipalStresses& stresses, const std::optional<double>& tension,
                           const std::optional<double>& compression);

// 1/n = max(sigma1/St - sigma3/Sc, sigma1/St, -sigma3/Sc): the machine-design
// form, whose line joins the circles of uniaxial tension and compression and
// whose cut-offs hold where all three stresses have one sign.
SafetyFactor coulombMohrFactor(const PrincipalStresses& stresses, double tension,
                               double compression);

// 1/n = max(sigma1/St, -sigma3/Sc, and where sigma1 >= 0 >= sigma3
// (Sc - St) sigma1 / (Sc St) - sigma3/Sc).
SafetyFactor modifiedMohrFactor(const PrincipalStresses& stresses, double tension,
                                double compression);

// The cone alpha I1 + sqrt(J2) = k through the uniaxial strengths:
// alpha = (Sc - St) / (sqrt(3) (Sc + St)), k = 2 Sc St / (sqrt(3) (Sc + St)).
struct DruckerPragerCone {
  double alpha;
  double k;
};

DruckerPragerCone druckerPragerCone(double tension, double compression);

// n = k / (alpha I1 + sqrt(J2)).
SafetyFactor druckerPragerFactor(const PrincipalStresses& stresses, double tension,
                                 double compression);

// 1/n = sigma1/St - sigma3/Sc with St = 2c cos(phi) / (1 + sin(phi)) and
// Sc = 2c cos(phi) / (1 - sin(phi)): the largest circle against the line
// tau = c - sigma tan(phi), without cut-offs.
SafetyFactor mohrCoulombFactor(const PrincipalStresses& stresses, double cohesion,
                               double frictionDegrees);

}  // namespace tensor3d::criteria
