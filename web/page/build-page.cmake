# Script mode: makes tensor3d.html, one file that works offline and from
# file://, by placing the page's style, its scripts (bundled and minified from
# their modules by esbuild), the engine module and the bundled examples into
# the page's template, under a Content-Security-Policy that lets run only
# those scripts, by their hashes.
# Inputs: PAGE_DIR (this folder), ENGINE (tensor3d-page-engine.js, its
# WebAssembly beside it), EXAMPLES_DIR,
# VERSION, ESBUILD, ZOPFLI, NODE (to hash the scripts and write base64),
# OUTPUT.

# Inlined text must not end the element that holds it.
function(check_inline_text text element what)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</${element}" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${what} holds </${element}, which would end the page's <${element}>")
  endif()
endfunction()

function(inline_text file element variable)
  file(READ ${file} text)
  check_inline_text("${text}" ${element} ${file})
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The style, or one script of the page: the module `entry` with everything
# it imports, in the order the imports give.
function(bundle entry element variable)
  execute_process(
    COMMAND ${ESBUILD} ${PAGE_DIR}/${entry} --bundle --minify --charset=utf8 --legal-comments=none
      --log-level=warning ${ARGN}
    OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  check_inline_text("${text}" ${element} ${entry})
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# A Content-Security-Policy source that lets the inline script `text` run.
function(script_hash text variable)
  set(file ${OUTPUT}.script)
  file(WRITE ${file} "${text}")
  execute_process(
    COMMAND ${NODE} -e "process.stdout.write(require('crypto').createHash('sha256').update(require('fs').readFileSync(process.argv[1])).digest('base64'))" ${file}
    OUTPUT_VARIABLE hash COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${file})
  set(${variable} "'sha256-${hash}'" PARENT_SCOPE)
endfunction()

bundle(page.css style style)
bundle(page.js script script --format=iife)
bundle(analysis-worker.js script worker --format=iife)
bundle(batch-worker.js script batch_worker --format=iife)
# The engine's glue, minified as one script that keeps its global name.
execute_process(
  COMMAND ${ESBUILD} ${ENGINE} --minify --charset=utf8 --legal-comments=none --log-level=warning
  OUTPUT_VARIABLE engine COMMAND_ERROR_IS_FATAL ANY)
check_inline_text("${engine}" script ${ENGINE})
# Its WebAssembly, gzip-compressed (the page expands it: engine-start.js) by
# zopfli, whose gzip stream is about 5% smaller than zlib's best, and written
# 13 bits to two characters (binary-in-text.js), a sixth shorter than base64,
# with its length in bytes beside it.
string(REGEX REPLACE "\\.js$" ".wasm" engine_wasm "${ENGINE}")
set(engine_gzip ${OUTPUT}.wasm.gz)
execute_process(COMMAND ${ZOPFLI} --gzip -c ${engine_wasm} OUTPUT_FILE ${engine_gzip} COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${engine_gzip} engine_binary_bytes)
execute_process(
  COMMAND ${NODE} --input-type=module -e "import {bytesAsText} from '${PAGE_DIR}/binary-in-text.js'; import {readFileSync} from 'node:fs'; process.stdout.write(bytesAsText(readFileSync(process.argv[1])))" ${engine_gzip}
  OUTPUT_VARIABLE engine_binary COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${engine_gzip})
script_hash("${engine}" engine_hash)
script_hash("${script}" script_hash)

file(GLOB examples ${EXAMPLES_DIR}/*.txt)
list(SORT examples)
set(example_elements "")
foreach(example IN LISTS examples)
  inline_text(${example} script text)
  get_filename_component(name ${example} NAME)
  string(APPEND example_elements
    "<script type=\"text/plain\" data-ejemplo=\"${name}\">${text}</script>\n")
endforeach()

# Nothing but the page's own scripts runs; the engine compiles its
# WebAssembly and, for long texts and for tables, runs a second copy in a
# worker made from a blob: URL; the download links are blob: URLs; no form goes anywhere.
set(policy
  "default-src 'none'" "script-src ${engine_hash} ${script_hash} 'wasm-unsafe-eval'"
  "worker-src blob:" "style-src 'unsafe-inline'" "img-src blob: data:" "connect-src blob:"
  "form-action 'none'" "base-uri 'none'" "object-src 'none'")
list(JOIN policy "; " policy)

file(READ ${PAGE_DIR}/tensor3d.html.in page)
string(REPLACE "@CONTENT_SECURITY_POLICY@" "${policy}" page "${page}")
string(REPLACE "@PAGE_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@PAGE_STYLE@" "${style}" page "${page}")
string(REPLACE "@EXAMPLES@" "${example_elements}" page "${page}")
string(REPLACE "@ENGINE_SCRIPT@" "${engine}" page "${page}")
string(REPLACE "@ENGINE_BINARY@" "${engine_binary}" page "${page}")
string(REPLACE "@ENGINE_BINARY_BYTES@" "${engine_binary_bytes}" page "${page}")
string(REPLACE "@WORKER_SCRIPT@" "${worker}" page "${page}")
string(REPLACE "@BATCH_WORKER_SCRIPT@" "${batch_worker}" page "${page}")
string(REPLACE "@PAGE_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
