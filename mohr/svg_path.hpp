// The data of a <path> element, built command by command in absolute
// coordinates; one path holds many lines, so a grid is one element.
#pragma once

#include <string>

namespace tensor3d::mohr {

class PathData {
 public:
  PathData& moveTo(double x, double y);
  PathData& lineTo(double x, double y);
  // Half a circle of `radius` from the current point to the opposite end of
  // its diameter (x, y); the way back makes the full circle.
  PathData& halfCircleTo(double radius, double x, double y);
  PathData& close();

  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  void appendNumber(double value);
  std::string text_;
};

}  // namespace tensor3d::mohr
