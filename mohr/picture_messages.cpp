#include "mohr/picture_messages.hpp"

#include "mohr/picture_texts.hpp"
#include "mohr/svg_number.hpp"
#include "textio/number_fields.hpp"

namespace tensor3d::mohr {
namespace {

// As many digits as tell the float apart: the value the run used.
constexpr int valueDigits = 9;

void appendLine(std::string& out, std::int64_t line) { appendInteger(out, line); }

std::string lineCaption(const DataFileDoubt& doubt) {
  std::string text;
  if (doubt.otherLine != 0 && doubt.otherLine != doubt.line) {
    text = texts::lines;
    appendLine(text, doubt.line);
    text += texts::and_;
    appendLine(text, doubt.otherLine);
  } else {
    text = texts::line;
    appendLine(text, doubt.line);
  }
  text += texts::afterLine;
  return text;
}

void appendValue(std::string& out, float value) { appendSignificant(out, value, valueDigits); }

void appendComponent(std::string& out, int row, int column, float value) {
  out += 'T';
  appendInteger(out, row);
  appendInteger(out, column);
  out += " = ";
  appendValue(out, value);
}

// The number as it should be written, then as it was.
void appendCommaAdvice(std::string& out, const std::string& number) {
  std::string pointed = number;
  if (const std::size_t comma = pointed.find(','); comma != std::string::npos) pointed[comma] = '.';
  out += texts::decimalComma;
  out += pointed;
  out += texts::decimalCommaInstead;
  out += number;
  out += texts::decimalCommaEnd;
}

}  // namespace

std::string doubtMessage(const DataFileDoubt& doubt) {
  std::string text = lineCaption(doubt);
  switch (doubt.kind) {
    case DoubtKind::DecimalComma: appendCommaAdvice(text, doubt.number); break;
    case DoubtKind::TensorNotSymmetric:
      text += texts::notSymmetric;
      appendComponent(text, doubt.row, doubt.column, doubt.value);
      text += texts::and_;
      appendComponent(text, doubt.column, doubt.row, doubt.otherValue);
      text += texts::notSymmetricAdvice;
      break;
    case DoubtKind::FrameNotGOrP:
      text += texts::frameDirection;
      appendInteger(text, doubt.direction);
      text += texts::frameAdvice;
      break;
    case DoubtKind::ModulusNotPositive:
      text += texts::modulusNotPositive;
      appendValue(text, doubt.value);
      text += texts::modulusAdvice;
      break;
    case DoubtKind::PoissonOutOfRange:
      text += texts::poissonOutOfRange;
      appendValue(text, doubt.value);
      text += texts::poissonAdvice;
      break;
  }
  return text;
}

std::string pointlessMessage(int pass, const PointlessCase& pointless) {
  std::string text(texts::passCaption);
  appendInteger(text, pass);
  text += texts::caseCaption;
  appendInteger(text, pointless.caseNumber);
  text +=
      pointless.cause == PointlessCause::ZeroLength ? texts::zeroLengthCase : texts::outOfRangeCase;
  return text;
}

std::string undrawnPassMessage(int pass, PassFault fault, bool drawn) {
  std::string text(texts::passCaption);
  appendInteger(text, pass);
  switch (fault) {
    case PassFault::TensorNotFinite: text += texts::tensorNotFinite; break;
    case PassFault::ConvertedNotFinite: text += texts::convertedNotFinite; break;
    case PassFault::OutOfRange: text += texts::resultsOutOfRange; break;
  }
  if (drawn) {
    text += texts::onlyOtherPass;
    appendInteger(text, pass == 1 ? 2 : 1);
  } else {
    text += texts::noPicture;
  }
  return text;
}

}  // namespace tensor3d::mohr
