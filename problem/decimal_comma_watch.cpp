#include "problem/decimal_comma_watch.hpp"

#include <string_view>

namespace tensor3d {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// What a number is written with: digits, its point, sign and exponent.
bool ofNumber(char c) {
  return digit(c) || std::string_view(".+-eEdD").find(c) != std::string_view::npos;
}

// No number is longer; a longer run is no number to quote whole.
constexpr std::size_t longestQuote = 40;

}  // namespace

std::size_t DecimalCommaWatch::readSome(char* buffer, std::size_t size) {
  const std::size_t count = source_.readSome(buffer, size);
  for (std::size_t i = 0; i < count; ++i) watch(buffer[i]);
  if (count == 0) endNumber();
  return count;
}

void DecimalCommaWatch::endNumber() {
  if (quoting_) numbers_.push_back({line_, quoted_});
  quoting_ = false;
  quoted_.clear();
}

void DecimalCommaWatch::watch(char c) {
  if (c == '\n') {
    endNumber();
    ++line_;
    beforeLast_ = last_ = '\n';
    part_.clear();
    beforeComma_.clear();
    return;
  }
  const bool noted = !numbers_.empty() && numbers_.back().line == line_;
  if (digit(c) && last_ == ',' && digit(beforeLast_) && !noted && !quoting_) {
    quoting_ = true;
    quoted_ = beforeComma_ + ',';
  }
  if (c == ',') {
    endNumber();
    beforeComma_ = part_;
    part_.clear();
  } else if (ofNumber(c)) {
    if (part_.size() < longestQuote) part_ += c;
    if (quoting_ && quoted_.size() < longestQuote) quoted_ += c;
  } else {
    endNumber();
    part_.clear();
    beforeComma_.clear();
  }
  beforeLast_ = last_;
  last_ = c;
}

}  // namespace tensor3d
