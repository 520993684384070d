# Every target of the project computes in exact single precision: no fused
# multiply-add contraction, no relaxed floating-point semantics, SSE arithmetic
# on x86 (never the x87 unit with its wider registers).
function(tensor3d_apply_flags target)
  target_compile_options(${target} PRIVATE
    -ffp-contract=off -fno-fast-math
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  # No path of the machine that built them lands in what is built, so that a
  # build elsewhere gives the same bytes.
  target_compile_options(${target} PRIVATE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
    target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
  endif()
  if(TENSOR3D_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(WIN32)
    # A bare Windows machine has no MinGW runtime DLLs.
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()

# A project library: one folder, one static library. Its include root holds
# only a link to its own folder, so that a library sees the headers of the
# libraries it links and nothing above them: an include that crosses the
# layering upward does not compile.
function(tensor3d_library target folder)
  add_library(${target} STATIC ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  tensor3d_apply_flags(${target})
endfunction()
