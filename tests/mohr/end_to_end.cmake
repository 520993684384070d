# Each folder of tests/mohr/cases is one run of the real tensor3d-mohr,
# checked by run_mohr_case.sh. A case that cannot run on the Windows leg
# reports why and counts as skipped.
file(GLOB tensor3d_mohr_cases LIST_DIRECTORIES true CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/mohr/cases/*)
foreach(case IN LISTS tensor3d_mohr_cases)
  if(NOT IS_DIRECTORY ${case})
    continue()
  endif()
  get_filename_component(name ${case} NAME)
  add_test(NAME mohr_end_to_end_${name}
    COMMAND ${TENSOR3D_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/mohr/run_mohr_case.sh
      ${tensor3d_e2e_flavor} ${case} -- ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:tensor3d-mohr>)
  set_tests_properties(mohr_end_to_end_${name} PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT WINEDEBUG=-all)
endforeach()

# The picture the README shows is the one the program draws today.
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME mohr_readme_picture_is_current
    COMMAND ${TENSOR3D_BASH} -c "$<TARGET_FILE:tensor3d-mohr> -o \"$1\" \"$2\" >/dev/null && cmp \"$1\" \"$3\""
      current ${CMAKE_CURRENT_BINARY_DIR}/readme-picture.svg
      ${PROJECT_SOURCE_DIR}/examples/esfuerzos_con_conversion.txt
      ${PROJECT_SOURCE_DIR}/docs/esfuerzos_con_conversion.svg)
endif()
