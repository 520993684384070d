# Each folder of tests/mohr/cases is one run of the real tensor3d-mohr,
# checked by run_mohr_case.sh.
tensor3d_add_end_to_end_cases(mohr ${CMAKE_CURRENT_SOURCE_DIR}/mohr/cases
  ${CMAKE_CURRENT_SOURCE_DIR}/mohr/run_mohr_case.sh tensor3d-mohr)

# The picture the README shows is the one the program draws today.
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME mohr_readme_picture_is_current
    COMMAND ${TENSOR3D_BASH} -c "$<TARGET_FILE:tensor3d-mohr> -o \"$1\" \"$2\" >/dev/null && cmp \"$1\" \"$3\""
      current ${CMAKE_CURRENT_BINARY_DIR}/readme-picture.svg
      ${PROJECT_SOURCE_DIR}/examples/esfuerzos_con_conversion.txt
      ${PROJECT_SOURCE_DIR}/docs/esfuerzos_con_conversion.svg)
endif()
