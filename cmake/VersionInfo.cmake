# The version information of a Windows program (product, version, description,
# licence), compiled from packaging/windows/version_info.rc.in by the
# toolchain's resource compiler. Elsewhere nothing.
if(WIN32)
  enable_language(RC)
endif()

set(TENSOR3D_LEGAL_COPYRIGHT "Copyright (c) 2026 the tensor3d authors. Licencia MIT (LICENSE.txt).")

function(tensor3d_version_info target description)
  if(NOT WIN32)
    return()
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_info.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version_info.rc.in ${script} @ONLY)
  # An object library of its own: the resource compiler takes none of the
  # C++ options that the program's own sources are compiled with.
  add_library(${target}_version_info OBJECT ${script})
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_version_info>)
endfunction()
