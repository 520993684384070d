# Each folder of tests/driver/cases is one run of the real program, compared
# byte for byte with its expected files (see run_case.sh).
tensor3d_add_end_to_end_cases(driver ${CMAKE_CURRENT_SOURCE_DIR}/driver/cases
  ${CMAKE_CURRENT_SOURCE_DIR}/driver/run_case.sh tensor3d)
