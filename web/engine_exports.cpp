// The engine module's entry points for the page: one problem's data file in,
// the report and the picture out, as the two programs would give them. The
// results live in one object per call, which the caller frees; nothing is
// kept between calls.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/strain_rosette.hpp"
#include "driver/memory_run.hpp"
#include "mohr_command/picture_in_memory.hpp"

namespace {

using namespace tensor3d;

struct EngineResult {
  MemoryRun run;
  mohr::PictureInMemory picture;
};

const std::string& textOf(const EngineResult& result, int which) {
  switch (which) {
    case 0: return result.run.report;
    case 1: return result.run.console;
    case 2: return result.picture.svg;
    case 3: return result.picture.console;
    default: return result.picture.passes[static_cast<std::size_t>(which - 4)].units;
  }
}

// The item of a failed read, where the tensor's three rows count as one item
// of three and each direction as one item of its list.
int itemCode(const ProblemReadFailure& failure) {
  switch (failure.item) {
    case ProblemItem::Kind: return 0;
    case ProblemItem::Units: return 1;
    case ProblemItem::TensorRow1:
    case ProblemItem::TensorRow2:
    case ProblemItem::TensorRow3: return 2;
    case ProblemItem::DirectionCount: return 3;
    case ProblemItem::Direction: return 4;
    case ProblemItem::ElasticConstants: break;
  }
  return 5;
}

std::int64_t itemIndex(const ProblemReadFailure& failure) {
  switch (failure.item) {
    case ProblemItem::TensorRow1: return 1;
    case ProblemItem::TensorRow2: return 2;
    case ProblemItem::TensorRow3: return 3;
    case ProblemItem::Direction: return failure.direction;
    default: return 0;
  }
}

}  // namespace

extern "C" {

EngineResult* engineAnalyse(const char* bytes, std::size_t size, const char* name) {
  const std::string_view data(bytes, size);
  auto* result = new EngineResult;
  result->run = runInMemory(data, name);
  result->picture = mohr::drawInMemory(data, name);
  return result;
}

const char* engineText(const EngineResult* result, int which) {
  return textOf(*result, which).data();
}

std::size_t engineTextSize(const EngineResult* result, int which) {
  return textOf(*result, which).size();
}

int engineStatus(const EngineResult* result, int which) {
  return which == 0 ? result->run.status : result->picture.status;
}

// 0: whether a read failed; then its error number, unit, record, item and
// index.
double engineFailure(const EngineResult* result, int which) {
  const ProblemRead& read = result->run.readFailure;
  if (!read) return 0;
  switch (which) {
    case 0: return 1;
    case 1: return static_cast<double>(read->failure.number);
    case 2: return read->failure.unitNumber;
    case 3: return static_cast<double>(read->failure.record);
    case 4: return itemCode(*read);
    default: return static_cast<double>(itemIndex(*read));
  }
}

std::size_t enginePassCount(const EngineResult* result) { return result->picture.passes.size(); }

int enginePassIsStress(const EngineResult* result, std::size_t pass) {
  return result->picture.passes[pass].stress ? 1 : 0;
}

float enginePassValue(const EngineResult* result, std::size_t pass, int index) {
  return result->picture.passes[pass].principal[static_cast<std::size_t>(index)];
}

void engineFree(EngineResult* result) { delete result; }

// A strain rosette's readings (layout 0: 0, 45 and 90 degrees; 1: 0, 60 and
// 120) and Poisson's ratio (NaN when not given) to the strains of its point:
// out[0..4] = exx, eyy, gammaXy, exy, and ezz on a free surface (NaN when
// there is none).
void engineRosette(int layout, double a, double b, double c, double nu, double* out) {
  const RosetteStrains strains =
      rosetteStrains(layout == 0 ? RosetteLayout::Rectangular : RosetteLayout::Delta, {a, b, c},
                     std::isnan(nu) ? std::nullopt : std::optional<double>(nu));
  out[0] = strains.exx;
  out[1] = strains.eyy;
  out[2] = strains.gammaXy;
  out[3] = strains.exy;
  out[4] = strains.ezz.value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // extern "C"
