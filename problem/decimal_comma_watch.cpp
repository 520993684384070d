#include "problem/decimal_comma_watch.hpp"

namespace tensor3d {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t DecimalCommaWatch::readSome(char* buffer, std::size_t size) {
  const std::size_t count = source_.readSome(buffer, size);
  for (std::size_t i = 0; i < count; ++i) watch(buffer[i]);
  return count;
}

void DecimalCommaWatch::watch(char c) {
  if (c == '\n') {
    ++line_;
    beforeLast_ = last_ = '\n';
    return;
  }
  if (digit(c) && last_ == ',' && digit(beforeLast_) &&
      (lines_.empty() || lines_.back() != line_)) {
    lines_.push_back(line_);
  }
  beforeLast_ = last_;
  last_ = c;
}

}  // namespace tensor3d
