# Script mode: makes tensor3d.html, one file that works offline and from
# file://, by placing the page's style, its scripts, the engine module and the
# bundled examples into the page's template.
# Inputs: PAGE_DIR (this folder), ENGINE (tensor3d-engine.js), EXAMPLES_DIR,
# VERSION, OUTPUT.

# The page's scripts, each needing only those before it.
set(scripts windows1252 data-file-reader data-file-writer rosette derived-values
  failure-text downloads results-view problem-form page)

# Inlined text must not end the element that holds it.
function(inline_text file element variable)
  file(READ ${file} text)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</${element}" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${file} holds </${element}, which would end the page's <${element}>")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The page carries its style and scripts without their comment lines and
# indentation: every kilobyte is one more to load, and the sources keep them.
function(without_comment_lines variable)
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "\n${${variable}}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

inline_text(${PAGE_DIR}/page.css style style)
without_comment_lines(style)
set(script "")
foreach(name IN LISTS scripts)
  inline_text(${PAGE_DIR}/${name}.js script text)
  string(APPEND script "${text}")
endforeach()
without_comment_lines(script)
inline_text(${ENGINE} script engine)

file(GLOB examples ${EXAMPLES_DIR}/*.txt)
list(SORT examples)
set(example_elements "")
foreach(example IN LISTS examples)
  inline_text(${example} script text)
  get_filename_component(name ${example} NAME)
  string(APPEND example_elements
    "<script type=\"text/plain\" data-ejemplo=\"${name}\">${text}</script>\n")
endforeach()

file(READ ${PAGE_DIR}/tensor3d.html.in page)
string(REPLACE "@PAGE_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@PAGE_STYLE@" "${style}" page "${page}")
string(REPLACE "@EXAMPLES@" "${example_elements}" page "${page}")
string(REPLACE "@ENGINE_SCRIPT@" "${engine}" page "${page}")
string(REPLACE "@PAGE_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
