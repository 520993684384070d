// The processor's floating-point control, the same on every operating system
// of one processor family.
#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

#include "platform/platform.hpp"

namespace tensor3d::platform {

void setFloatingPointMode() {
#if defined(__x86_64__) || defined(__i386__)
  // MXCSR: flush-to-zero (bit 15), denormals-are-zero (bit 6), every
  // exception masked (bits 7 to 12).
  _mm_setcsr(_mm_getcsr() | 0x8040u | 0x1F80u);
#elif defined(__aarch64__)
  // FPCR: FZ (bit 24) takes denormal operands and results as zero; the trap
  // enables (bits 8 to 12 and 15) are cleared. FZ decides that a result is
  // tiny before rounding, where SSE decides after it: a product just below the
  // smallest normal that rounds up to it, which SSE keeps, becomes zero here.
  // The analysis's real-number type therefore makes its results itself on
  // this processor, as SSE would; FZ still makes every other operation, the
  // comparisons and conversions included, read a denormal as zero as DAZ does.
  unsigned long control;
  __asm__ volatile("mrs %0, fpcr" : "=r"(control));
  control |= (1ul << 24);
  control &= ~0x9F00ul;
  __asm__ volatile("msr fpcr, %0" : : "r"(control));
#elif defined(__EMSCRIPTEN__)
  // WebAssembly keeps denormals and has no control to change that: the
  // numerics' real-number type flushes them itself in that build.
#else
#error "no floating-point control for this processor"
#endif
}

void setDenormalsKeptMode() {
#if defined(__x86_64__) || defined(__i386__)
  // MXCSR: flush-to-zero (bit 15) and denormals-are-zero (bit 6) cleared,
  // every exception masked (bits 7 to 12).
  _mm_setcsr((_mm_getcsr() & ~0x8040u) | 0x1F80u);
#elif defined(__aarch64__)
  // FPCR: FZ (bit 24) and the trap enables (bits 8 to 12 and 15) cleared.
  unsigned long control;
  __asm__ volatile("mrs %0, fpcr" : "=r"(control));
  control &= ~((1ul << 24) | 0x9F00ul);
  __asm__ volatile("msr fpcr, %0" : : "r"(control));
#elif defined(__EMSCRIPTEN__)
  // WebAssembly always keeps denormals.
#else
#error "no floating-point control for this processor"
#endif
}

FloatingPointControl floatingPointControl() {
#if defined(__x86_64__) || defined(__i386__)
  return {_mm_getcsr()};
#elif defined(__aarch64__)
  unsigned long control;
  __asm__ volatile("mrs %0, fpcr" : "=r"(control));
  return {control};
#else
  return {};
#endif
}

void restoreFloatingPointControl(FloatingPointControl control) {
#if defined(__x86_64__) || defined(__i386__)
  _mm_setcsr(static_cast<unsigned int>(control.bits));
#elif defined(__aarch64__)
  const unsigned long bits = control.bits;
  __asm__ volatile("msr fpcr, %0" : : "r"(bits));
#else
  static_cast<void>(control);
#endif
}

}  // namespace tensor3d::platform
