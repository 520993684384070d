#include "mohr/svg_style.hpp"

#include "mohr/panel_layout.hpp"
#include "mohr/svg_number.hpp"

namespace tensor3d::mohr {
namespace {

// The sizes that text-width estimates rely on come from the layout.
std::string fontSize(double pixels) {
  std::string rule = "font-size:";
  appendCoordinate(rule, pixels);
  return rule + "px";
}

}  // namespace

void appendStyleSheet(std::string& out) {
  out += "<style type=\"text/css\">\n";
  out += "text{font-family:sans-serif;" + fontSize(layout::labelFontSize) + ";fill:#222}\n";
  out += ".tick-label{" + fontSize(layout::tickFontSize) + ";fill:#444}\n";
  out +=
      ".title{font-size:17px;font-weight:bold;fill:#111}\n"
      ".subtitle{font-size:13px;fill:#555}\n"
      ".mid{text-anchor:middle}\n"
      ".end{text-anchor:end}\n"
      ".sub{font-size:75%;baseline-shift:sub}\n"
      ".halo{paint-order:stroke;stroke:#fff;stroke-width:3px;stroke-linejoin:round}\n"
      ".background{fill:#fff}\n"
      ".separator{stroke:#999;stroke-width:1}\n"
      ".grid{fill:none;stroke:#e4e4e4;stroke-width:1}\n"
      ".frame{fill:none;stroke:#bbb;stroke-width:1}\n"
      ".axis{fill:none;stroke:#333;stroke-width:1.2}\n"
      ".tick{fill:none;stroke:#333;stroke-width:1}\n"
      ".axis-title{font-size:15px;font-style:italic}\n"
      ".axis-units{fill:#444}\n"
      ".admissible-region,.legend-region{fill:#8fbce6;fill-opacity:0.45;stroke:none}\n"
      ".mohr-circle{fill:none;stroke:#1f5a96;stroke-width:1.8}\n"
      ".guide{fill:none;stroke:#b03a2e;stroke-width:0.8;stroke-dasharray:4 3}\n"
      ".principal-mark,.legend-principal{fill:#b03a2e}\n"
      ".principal-label{fill:#b03a2e}\n"
      ".extreme-mark{fill:#1f5a96}\n"
      ".extreme-label{fill:#1f5a96}\n"
      ".plane-point,.legend-point{fill:#e67e22;stroke:#7a3e06;stroke-width:0.8}\n";
  out +=
      ".point-label{" + fontSize(layout::pointLabelFontSize) + ";font-weight:bold;fill:#7a3e06}\n";
  out +=
      ".note{font-style:italic;fill:#555}\n"
      ".table-heading{font-size:13px;font-weight:bold}\n"
      ".rule{stroke:#999;stroke-width:1}\n"
      ".table-symbol{font-style:italic}\n"
      ".footnote{font-size:10.5px;fill:#666}\n"
      ".legend{font-size:11px;fill:#444}\n";
  out += "</style>\n";
}

}  // namespace tensor3d::mohr
