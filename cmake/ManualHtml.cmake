# Script mode: turns the Markdown manual into one standalone HTML page, so that
# a double click opens it on any machine without the repository's tools.
# Inputs: CMARK (the converter), SOURCE (the manual), TEMPLATE, OUTPUT.
execute_process(COMMAND ${CMARK} -e table ${SOURCE}
  OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CMARK} could not convert ${SOURCE}")
endif()
# The page's title is the manual's own first heading.
file(STRINGS ${SOURCE} heading LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# " "" title "${heading}")
file(READ ${TEMPLATE} page)
string(REPLACE "@MANUAL_TITLE@" "${title}" page "${page}")
string(REPLACE "@MANUAL_BODY@" "${body}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
