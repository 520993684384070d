// The student's companion as the engine's JavaScript values: each pass's
// worked solution and decomposition, Hooke's law substituted, the statements
// of the conventions, and a tensor in other axes. Built with embind, as the
// rest of the engine's result, from values computed in `analysis/` and
// `companion/`; only names and layout are chosen here.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "analysis/factor_substitution.hpp"
#include "analysis/problem_companion.hpp"

namespace tensor3d::web {

emscripten::val passCompanionValue(const PassCompanion& pass);

// What the safety factors' formulas are written with; the factors are the
// criteria's own values beside it.
emscripten::val factorSubstitutionValue(const FactorSubstitution& substitution);

emscripten::val hookeValue(const companion::HookeSubstitution& hooke);

emscripten::val companionConventions();

// `tensor`: nine components by rows; `given`: "zyx" or "zxz" with three
// angles in degrees, "cosenos" or "cosenos-normalizados" with nine direction
// cosines by rows.
emscripten::val tensorInAxes(const emscripten::val& tensor, const std::string& given,
                             const emscripten::val& values);

}  // namespace tensor3d::web
