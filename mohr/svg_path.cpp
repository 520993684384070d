#include "mohr/svg_path.hpp"

#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {

void PathData::appendNumber(double value) {
  text_ += ' ';
  appendCoordinate(text_, value);
}

PathData& PathData::moveTo(double x, double y) {
  text_ += 'M';
  appendNumber(x);
  appendNumber(y);
  return *this;
}

PathData& PathData::lineTo(double x, double y) {
  text_ += 'L';
  appendNumber(x);
  appendNumber(y);
  return *this;
}

PathData& PathData::halfCircleTo(double radius, double x, double y) {
  text_ += 'A';
  appendNumber(radius);
  appendNumber(radius);
  text_ += " 0 1 0";
  appendNumber(x);
  appendNumber(y);
  return *this;
}

PathData& PathData::close() {
  text_ += 'Z';
  return *this;
}

}  // namespace tensor3d::mohr
