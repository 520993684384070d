#include "textio/free_form_scanner.hpp"

#include <charconv>
#include <string>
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

void FreeFormScanner::fail(ErrorNumber number) {
  if (failed_) return;
  failed_ = true;
  error_ = number;
}

IoFailure FreeFormScanner::failure() const {
  return {error_, unitNumber_, std::string(streamName_), records_.recordNumber()};
}

FreeFormScanner::Found FreeFormScanner::failed(ErrorNumber number) {
  fail(number);
  return {Kind::Failed, 0};
}

bool FreeFormScanner::startRecord() {
  if (records_.nextRecord()) return true;
  fail(ErrorNumber::EndOfFile);
  return false;
}

bool FreeFormScanner::atValueEnd() {
  return records_.atRecordEnd() || endsValue(records_.current());
}

FreeFormScanner::Found FreeFormScanner::next() {
  for (;;) {
    while (!records_.atRecordEnd() && isBlank(records_.current())) records_.advance();
    if (records_.atRecordEnd()) {
      if (!records_.nextRecord()) return failed(ErrorNumber::EndOfFile);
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
  if (!takeDigits()) return {Kind::Failed, 0};
  std::uint32_t count = 1;
  if (length_ > 0 && !records_.atRecordEnd() && records_.current() == '*') {
    count = repeatCount();
    if (count == 0) return failed(ErrorNumber::SyntaxError);
    records_.advance();
    length_ = 0;
    if (atValueEnd()) return {Kind::Null, count};
  }
  const bool scanned =
      length_ == 0 && isQuoteMark(records_.current()) ? scanQuoted() : scanUnquoted();
  if (!scanned) return {Kind::Failed, 0};
  return {Kind::Value, count};
}

// 0 when the digits are no repeat count.
std::uint32_t FreeFormScanner::repeatCount() const {
  std::uint32_t count = 0;
  const auto result = std::from_chars(value_.data(), value_.data() + length_, count);
  return result.ec == std::errc{} ? count : 0;
}

bool FreeFormScanner::append(char c) {
  if (length_ == longestValue) {
    fail(ErrorNumber::SyntaxError);
    return false;
  }
  value_[length_++] = c;
  return true;
}

bool FreeFormScanner::takeDigits() {
  while (!records_.atRecordEnd() && isDigit(records_.current())) {
    if (!append(records_.current())) return false;
    records_.advance();
  }
  return true;
}

// A quoted text runs over record ends with nothing put in their place. A mark
// that is the last byte of a record closes the text: it never pairs with a
// mark at the start of the next record. The text must end at a separator.
bool FreeFormScanner::scanQuoted() {
  const char mark = records_.current();
  records_.advance();
  quoted_ = true;
  for (;;) {
    if (records_.atRecordEnd()) {
      if (!records_.nextRecord()) {
        fail(ErrorNumber::SyntaxError);
        return false;
      }
      continue;
    }
    const char c = records_.current();
    records_.advance();
    if (c == mark) {
      if (records_.atRecordEnd() || records_.current() != mark) break;
      records_.advance();
    }
    if (!append(c)) return false;
  }
  if (atValueEnd()) return true;
  fail(ErrorNumber::SyntaxError);
  return false;
}

bool FreeFormScanner::scanUnquoted() {
  while (!atValueEnd()) {
    if (!append(records_.current())) return false;
    records_.advance();
  }
  return true;
}

}  // namespace tensor3d
