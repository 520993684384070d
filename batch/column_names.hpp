// The names of the columns the batch program reads and writes: one home.
#pragma once

#include <array>
#include <string_view>

namespace tensor3d::batch::names {

// The six components in the order xx, yy, zz, xy, yz, xz, by either naming.
using ComponentNames = std::array<std::string_view, 6>;
inline constexpr std::array<ComponentNames, 2> stressComponents{
    ComponentNames{"sxx", "syy", "szz", "sxy", "syz", "sxz"},
    ComponentNames{"s11", "s22", "s33", "s12", "s23", "s13"}};
inline constexpr std::array<ComponentNames, 2> strainComponents{
    ComponentNames{"exx", "eyy", "ezz", "exy", "eyz", "exz"},
    ComponentNames{"e11", "e22", "e33", "e12", "e23", "e13"}};

inline constexpr std::string_view defaultId = "id";
// A strain rosette's three gauges, in the order of their angles.
inline constexpr std::array<std::string_view, 3> gauges{"a", "b", "c"};

// Principal values, then the largest shear and the equivalents.
inline constexpr std::array<std::string_view, 6> stressResults{"s1",      "s2",        "s3",
                                                               "tau_max", "von_mises", "tresca"};
inline constexpr std::array<std::string_view, 5> strainResults{"e1", "e2", "e3", "gamma_max",
                                                               "von_mises"};
// With --medidas: the mean, the triaxiality (stresses only), the Lode angle
// in degrees and the principal value largest in magnitude, with its sign.
inline constexpr std::array<std::string_view, 4> stressMeasures{"s_media", "triaxialidad",
                                                                "angulo_lode", "s_max_abs"};
inline constexpr std::array<std::string_view, 3> strainMeasures{"e_media", "angulo_lode",
                                                                "e_max_abs"};
inline constexpr std::array<std::string_view, 9> directions{"n1x", "n1y", "n1z", "n2x", "n2y",
                                                            "n2z", "n3x", "n3y", "n3z"};
// The safety factors, in the order of the criteria library's Criterion, and
// the governing criterion's column, which holds one of the names below.
inline constexpr std::array<std::string_view, 7> factors{
    "n_von_mises",       "n_tresca",         "n_rankine",     "n_coulomb_mohr",
    "n_mohr_modificado", "n_drucker_prager", "n_mohr_coulomb"};
inline constexpr std::string_view governing = "criterio";
inline constexpr std::array<std::string_view, 7> criteria{
    "von_mises",       "tresca",         "rankine",     "coulomb_mohr",
    "mohr_modificado", "drucker_prager", "mohr_coulomb"};

inline constexpr std::string_view error = "error";

}  // namespace tensor3d::batch::names
