# The three programs against links, pipes, devices, unwritable files and
# folders, long names, a full disk and a read error at the results file, its
# copy, the picture and the results table; and tensor3d-mohr and
# tensor3d-lote interrupted at random moments (posix signals only).
add_test(NAME files_situations
  COMMAND ${TENSOR3D_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/files/file_situations.sh
    ${tensor3d_e2e_flavor} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tensor3d>
    -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tensor3d-mohr>
    -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tensor3d-lote>)
set_tests_properties(files_situations PROPERTIES TIMEOUT 300 ENVIRONMENT WINEDEBUG=-all)
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME files_interrupted_pictures
    COMMAND ${TENSOR3D_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/files/interrupted_outputs.sh
      20 20261213 400 ${PROJECT_SOURCE_DIR}/examples/esfuerzos.txt 1 p.svg "-o OUTPUT DATA"
      $<TARGET_FILE:tensor3d-mohr>)
  set_tests_properties(files_interrupted_pictures PROPERTIES TIMEOUT 120)
  # A table long enough that its reading and writing take a good part of the
  # longest delay.
  add_test(NAME files_interrupted_tables
    COMMAND ${TENSOR3D_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/files/interrupted_outputs.sh
      20 20261213 600 ${PROJECT_SOURCE_DIR}/examples/tabla_de_esfuerzos.csv 8000 r.csv
      "DATA OUTPUT" $<TARGET_FILE:tensor3d-lote>)
  set_tests_properties(files_interrupted_tables PROPERTIES TIMEOUT 240)
endif()
