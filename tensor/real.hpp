// The real numbers of the analysis: single precision, every operation rounded
// once to float. Natively they are plain floats and the processor flushes
// denormal operands and results to zero. The WebAssembly build has no such
// mode, so there each operation flushes them itself, as the processor does:
// a result is tiny when it lies below the smallest normal float once rounded
// to float's precision with an unbounded exponent, and then becomes zero of
// its sign; a denormal operand counts as zero of its sign.
#pragma once

#include <cmath>

namespace tensor3d {

#if TENSOR3D_FLUSH_DENORMALS

class Real {
 public:
  constexpr Real() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a float is a Real operand.
  constexpr Real(float value) : value_(flushed(value)) {}
  // NOLINTNEXTLINE(google-explicit-constructor): a Real is a float result.
  constexpr operator float() const { return value_; }

  friend Real operator+(Real a, Real b) { return rounded(double{a.value_} + double{b.value_}); }
  friend Real operator-(Real a, Real b) { return rounded(double{a.value_} - double{b.value_}); }
  friend Real operator*(Real a, Real b) { return rounded(double{a.value_} * double{b.value_}); }
  friend Real operator/(Real a, Real b) { return rounded(double{a.value_} / double{b.value_}); }
  friend Real operator+(Real a, float b) { return a + Real(b); }
  friend Real operator-(Real a, float b) { return a - Real(b); }
  friend Real operator*(Real a, float b) { return a * Real(b); }
  friend Real operator/(Real a, float b) { return a / Real(b); }
  friend Real operator+(float a, Real b) { return Real(a) + b; }
  friend Real operator-(float a, Real b) { return Real(a) - b; }
  friend Real operator*(float a, Real b) { return Real(a) * b; }
  friend Real operator/(float a, Real b) { return Real(a) / b; }
  friend Real operator-(Real a) { return Real(-a.value_); }

 private:
  static constexpr float smallestNormal = 0x1p-126f;
  // Halfway between the smallest normal float and the float below it at
  // float's precision: a result below it rounds below the smallest normal.
  static constexpr double smallestKept = 0x1.ffffffp-127;

  static constexpr float flushed(float value) {
    const bool denormal = value != 0.0f && value > -smallestNormal && value < smallestNormal;
    if (!denormal) return value;
    return value < 0.0f ? -0.0f : 0.0f;
  }

  // `exact` is the operation's value in double precision; +, -, * of floats
  // are exact there and / and its rounding to float round as once.
  static Real rounded(double exact) {
    if (exact > -smallestKept && exact < smallestKept) {
      Real zero;
      zero.value_ = std::signbit(exact) ? -0.0f : 0.0f;
      return zero;
    }
    return Real(static_cast<float>(exact));
  }

  float value_ = 0.0f;
};

inline Real absolute(Real x) { return Real(std::fabs(static_cast<float>(x))); }
inline Real squareRoot(Real x) { return Real(std::sqrt(static_cast<float>(x))); }

#else

using Real = float;

inline Real absolute(Real x) { return std::fabs(x); }
inline Real squareRoot(Real x) { return std::sqrt(x); }

#endif

}  // namespace tensor3d
