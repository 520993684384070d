#include "run/diagnostic_line.hpp"

#include "platform/platform.hpp"
#include "run/run_texts.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d {
namespace {

std::string_view catalogueText(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::AccessDenied: return texts::accessDeniedText;
    case ErrorNumber::EndOfFile: return texts::endOfFileText;
    case ErrorNumber::FileNotFound: return texts::fileNotFoundText;
    case ErrorNumber::OpenFailure: return texts::openFailureText;
    case ErrorNumber::WriteError: return texts::writeErrorText;
    case ErrorNumber::NoSuchDevice: return texts::noSuchDeviceText;
    case ErrorNumber::FileNameError: return texts::fileNameErrorText;
    case ErrorNumber::SyntaxError: return texts::syntaxErrorText;
    case ErrorNumber::ConversionError: return texts::conversionErrorText;
  }
  return texts::openFailureText;
}

}  // namespace

std::string diagnosticLine(const IoFailure& failure) {
  std::string line(texts::severePrefix);
  appendInteger(line, static_cast<int>(failure.number));
  line += texts::numberClose;
  line += catalogueText(failure.number);
  line += texts::unitCaption;
  appendInteger(line, failure.unitNumber);
  line += texts::fileCaption;
  line += failure.fileName;
  line += platform::consoleLineEnd();
  return line;
}

}  // namespace tensor3d
