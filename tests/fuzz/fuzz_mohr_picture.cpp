// Arbitrary bytes as a problem data file, through the picture program's
// in-memory run: reading, analysis and SVG document. Every picture drawn
// must be free of NaN and infinity in its attributes, whatever the numbers
// of the problem, and a run without a picture must say why.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "problem_runs/picture_in_memory.hpp"

namespace {

bool holdsANonNumber(std::string_view value) {
  std::string lower(value);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Attribute values are where the picture's numbers stand; texts between
// elements may hold the problem's own units text.
bool attributesHoldANonNumber(std::string_view svg) {
  for (std::size_t at = svg.find("=\""); at != std::string_view::npos; at = svg.find("=\"", at)) {
    const std::size_t start = at + 2;
    const std::size_t end = svg.find('"', start);
    if (end == std::string_view::npos) return true;
    if (holdsANonNumber(svg.substr(start, end - start))) return true;
    at = end;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tensor3d::platform::setFloatingPointMode();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const tensor3d::mohr::PictureInMemory run = tensor3d::mohr::drawInMemory(
      std::string_view(reinterpret_cast<const char*>(bytes), size), {"datos.txt"});
  if (attributesHoldANonNumber(run.svg)) std::abort();
  if (run.svg.empty() != (run.status != 0)) std::abort();
  return 0;
}
