// The kind of material each criterion suits. Factors of criteria for
// different materials answer different questions, so the smallest factor
// governs only among the criteria of one group.
#pragma once

#include <array>

#include "criteria/safety_factor.hpp"

namespace tensor3d::criteria {

// In the order their criteria are listed.
enum class MaterialGroup {
  ductile,            // von Mises, Tresca: steels and other metals that yield
  brittle,            // maximum normal stress, Coulomb-Mohr, modified Mohr: cast irons
  pressureSensitive,  // Drucker-Prager, Mohr-Coulomb: soils, rock, concrete
};

inline constexpr int materialGroupCount = 3;

inline constexpr std::array<MaterialGroup, materialGroupCount> allMaterialGroups{
    MaterialGroup::ductile, MaterialGroup::brittle, MaterialGroup::pressureSensitive};

constexpr MaterialGroup groupOf(Criterion criterion) {
  switch (criterion) {
    case Criterion::vonMises:
    case Criterion::tresca: return MaterialGroup::ductile;
    case Criterion::rankine:
    case Criterion::coulombMohr:
    case Criterion::modifiedMohr: return MaterialGroup::brittle;
    case Criterion::druckerPrager:
    case Criterion::mohrCoulomb: break;
  }
  return MaterialGroup::pressureSensitive;
}

}  // namespace tensor3d::criteria
