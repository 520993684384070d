# Script mode: turns the Markdown manual into one standalone HTML page, so that
# a double click opens it on any machine without the repository's tools.
# Inputs: CMARK (the converter), SOURCE (the manual), TEMPLATE, OUTPUT.
execute_process(COMMAND ${CMARK} -e table ${SOURCE}
  OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CMARK} could not convert ${SOURCE}")
endif()
# Every section heading gets the anchor that the contents list links to, made
# from its text as the repository's web view makes it: lower case, without
# punctuation, blanks turned into hyphens; "## 2. Instalación" is #2-instalación.
string(REGEX MATCHALL "<h[23]>[^\n]*</h[23]>" headings "${body}")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^<h([23])>(.*)</h[23]>$" "\\1" level "${heading}")
  string(REGEX REPLACE "^<h[23]>(.*)</h[23]>$" "\\1" inner "${heading}")
  string(REGEX REPLACE "<[^>]*>" "" anchor "${inner}")
  string(TOLOWER "${anchor}" anchor)
  string(REPLACE "¿" "" anchor "${anchor}")
  string(REGEX REPLACE "[.,:;()`'\"?!/*]" "" anchor "${anchor}")
  string(REPLACE " " "-" anchor "${anchor}")
  string(REPLACE "${heading}" "<h${level} id=\"${anchor}\">${inner}</h${level}>" body "${body}")
endforeach()

# The page's title is the manual's own first heading.
file(STRINGS ${SOURCE} heading LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# " "" title "${heading}")
file(READ ${TEMPLATE} page)
string(REPLACE "@MANUAL_TITLE@" "${title}" page "${page}")
string(REPLACE "@MANUAL_BODY@" "${body}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
