#include "textio/io_failure.hpp"

#include <gtest/gtest.h>

namespace tensor3d {
namespace {

TEST(OpenErrorNumber, EachReasonForAFailedOpenHasItsErrorNumber) {
  using platform::OpenFailure;
  EXPECT_EQ(static_cast<int>(openErrorNumber(OpenFailure::NotFound)), 29);
  EXPECT_EQ(static_cast<int>(openErrorNumber(OpenFailure::AccessDenied)), 9);
  EXPECT_EQ(static_cast<int>(openErrorNumber(OpenFailure::BadName)), 43);
  EXPECT_EQ(static_cast<int>(openErrorNumber(OpenFailure::NoDevice)), 42);
  EXPECT_EQ(static_cast<int>(openErrorNumber(OpenFailure::Other)), 30);
}

}  // namespace
}  // namespace tensor3d
