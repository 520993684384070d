# Each folder of tests/batch/cases is one run of the real tensor3d-lote,
# checked by run_batch_case.sh.
tensor3d_add_end_to_end_cases(batch ${CMAKE_CURRENT_SOURCE_DIR}/batch/cases
  ${CMAKE_CURRENT_SOURCE_DIR}/batch/run_batch_case.sh tensor3d-lote)

# Tables built at run time: a row past the longest row, stray quotes in a
# table of many blocks, and a read error injected by strace, which traces
# native Linux programs only.
if(NOT CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME batch_generated_tables
    COMMAND ${TENSOR3D_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/batch/generated_tables.sh
      $<TARGET_FILE:tensor3d-lote>)
  set_tests_properties(batch_generated_tables PROPERTIES TIMEOUT 300)
endif()
