// Examples of a parameterised test that carry a name print as that name, so
// that a failure says which example failed. Each test file brings this into
// the namespace of its example types with a using-declaration, where
// GoogleTest looks for it.
#pragma once

#include <ostream>

namespace tensor3d::testing {

template <typename Example>
requires requires(const Example& example) { example.name; }
void PrintTo(const Example& example, std::ostream* out) {  // NOLINT(readability-identifier-naming)
  *out << example.name;
}

}  // namespace tensor3d::testing
