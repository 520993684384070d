// What a run of one problem is asked for, as typed values: the command
// lines and the page fill these, each its own way, and every run of a data
// file takes them alone, never the words they came from.
#pragma once

#include <string>

#include "criteria/strengths.hpp"

namespace tensor3d {

// The report of tensor3d.
struct ReportSettings {
  // The data file as the diagnostics name it.
  std::string dataName;
};

// The picture of tensor3d-mohr.
struct PictureSettings {
  // The data file as the user named it, which its messages and factor table
  // show.
  std::string dataName;
  // The material's strengths, checked already: they ask for the failure
  // criteria.
  criteria::Strengths strengths = {};
};

}  // namespace tensor3d
