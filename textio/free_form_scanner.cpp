#include "textio/free_form_scanner.hpp"

#include <charconv>
#include <system_error>

namespace tensor3d {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isQuoteMark(char c) { return c == '\'' || c == '"'; }
bool endsValue(char c) { return isBlank(c) || c == ',' || c == '/'; }

}  // namespace

FreeFormScanner::FreeFormScanner(RecordReader& records, int unitNumber, std::string_view streamName)
    : records_(records), unitNumber_(unitNumber), streamName_(streamName) {}

void FreeFormScanner::fail(ErrorNumber number) const { failRun(number, unitNumber_, streamName_); }

void FreeFormScanner::startRecord() {
  if (!records_.nextRecord()) fail(ErrorNumber::EndOfFile);
}

bool FreeFormScanner::atValueEnd() {
  return records_.atRecordEnd() || endsValue(records_.current());
}

FreeFormScanner::Found FreeFormScanner::next() {
  for (;;) {
    while (!records_.atRecordEnd() && isBlank(records_.current())) records_.advance();
    if (records_.atRecordEnd()) {
      if (!records_.nextRecord()) fail(ErrorNumber::EndOfFile);
      continue;
    }
    const char c = records_.current();
    if (c == '/') return {Kind::Slash, 1};
    if (c != ',') break;
    records_.advance();
    if (!afterValue_) return {Kind::Null, 1};
    afterValue_ = false;
  }
  afterValue_ = true;
  length_ = 0;
  quoted_ = false;
  // Digits directly followed by an asterisk are a repeat count; otherwise
  // they begin the value itself.
  takeDigits();
  std::uint32_t count = 1;
  if (length_ > 0 && !records_.atRecordEnd() && records_.current() == '*') {
    count = repeatCount();
    records_.advance();
    length_ = 0;
    if (atValueEnd()) return {Kind::Null, count};
  }
  if (length_ == 0 && isQuoteMark(records_.current())) {
    scanQuoted();
  } else {
    scanUnquoted();
  }
  return {Kind::Value, count};
}

std::uint32_t FreeFormScanner::repeatCount() const {
  std::uint32_t count = 0;
  const auto result = std::from_chars(value_.data(), value_.data() + length_, count);
  if (result.ec != std::errc{} || count == 0) fail(ErrorNumber::SyntaxError);
  return count;
}

void FreeFormScanner::append(char c) {
  if (length_ == longestValue) fail(ErrorNumber::SyntaxError);
  value_[length_++] = c;
}

void FreeFormScanner::takeDigits() {
  while (!records_.atRecordEnd() && isDigit(records_.current())) {
    append(records_.current());
    records_.advance();
  }
}

// A quoted text runs over record ends with nothing put in their place. A mark
// that is the last byte of a record closes the text: it never pairs with a
// mark at the start of the next record. The text must end at a separator.
void FreeFormScanner::scanQuoted() {
  const char mark = records_.current();
  records_.advance();
  quoted_ = true;
  for (;;) {
    if (records_.atRecordEnd()) {
      if (!records_.nextRecord()) fail(ErrorNumber::SyntaxError);
      continue;
    }
    const char c = records_.current();
    records_.advance();
    if (c == mark) {
      if (records_.atRecordEnd() || records_.current() != mark) break;
      records_.advance();
    }
    append(c);
  }
  if (!atValueEnd()) fail(ErrorNumber::SyntaxError);
}

void FreeFormScanner::scanUnquoted() {
  while (!atValueEnd()) {
    append(records_.current());
    records_.advance();
  }
}

}  // namespace tensor3d
