// The engine module's entry points for the page: one problem's data file in,
// the report and the picture out, as the two programs would write them. The
// results live in one object per call, which the caller frees; nothing is
// kept between calls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/pass_steps.hpp"
#include "driver/run_driver.hpp"
#include "mohr_command/picture_in_memory.hpp"
#include "platform/platform.hpp"
#include "tests/support/memory_streams.hpp"
#include "textio/termination.hpp"

namespace {

using namespace tensor3d;

struct EngineResult {
  std::string report;
  int status = 0;
  std::string picture;
  std::string pictureConsole;
  int pictureStatus = 0;
  std::vector<mohr::PassValues> passes;
};

// The pause finds no answer and goes on at once, as at the end of the input.
void answerPausesAtOnce() {
  static testing::TextRecords noAnswers("");
  setPauseAnswers(&noAnswers);
}

}  // namespace

extern "C" {

EngineResult* engineReport(const char* bytes, std::size_t size, const char* name) {
  platform::setFloatingPointMode();
  answerPausesAtOnce();
  auto* result = new EngineResult;
  testing::TextRecords data(std::string(bytes, size));
  testing::MemorySink report;
  result->status = runReport(data, name, report, tensorPassSteps());
  result->report = report.bytes();
  return result;
}

void enginePicture(EngineResult* result, const char* bytes, std::size_t size, const char* name) {
  mohr::PictureInMemory picture = mohr::drawInMemory(std::string_view(bytes, size), name);
  result->picture = std::move(picture.svg);
  result->pictureConsole = std::move(picture.console);
  result->pictureStatus = picture.status;
  result->passes = std::move(picture.passes);
}

const char* engineText(const EngineResult* result, int which) {
  switch (which) {
    case 0: return result->report.data();
    case 1: return result->picture.data();
    case 2: return result->pictureConsole.data();
    default: return result->passes[static_cast<std::size_t>(which - 3)].units.data();
  }
}

std::size_t engineTextSize(const EngineResult* result, int which) {
  switch (which) {
    case 0: return result->report.size();
    case 1: return result->picture.size();
    case 2: return result->pictureConsole.size();
    default: return result->passes[static_cast<std::size_t>(which - 3)].units.size();
  }
}

int engineStatus(const EngineResult* result, int which) {
  return which == 0 ? result->status : result->pictureStatus;
}

std::size_t enginePassCount(const EngineResult* result) { return result->passes.size(); }

int enginePassIsStress(const EngineResult* result, std::size_t pass) {
  return result->passes[pass].stress ? 1 : 0;
}

float enginePassValue(const EngineResult* result, std::size_t pass, int index) {
  return result->passes[pass].principal[static_cast<std::size_t>(index)];
}

void engineFree(EngineResult* result) { delete result; }

}  // extern "C"
