# Helpers of the end-to-end case runners (sourced).

# Console output of a program under test as the expected files show it:
# the working directory reads @DIR@ and, on the Windows leg (flavor windows),
# a backslash in a path reads as a slash and, for a stream whose lines end
# with CR LF there (crlf), every line must so end and reads with LF alone.
# Usage (sourced): normalise_console_output <flavor> <file> <work dir> <crlf|asis>
normalise_console_output() {
  local flavor="$1" file="$2" work="$3" lineEnds="$4" content
  # The x keeps the trailing line ends from the command substitution.
  content="$(cat "$file"; printf x)"
  content="${content%x}"
  if [[ "$flavor" == windows ]]; then
    local windowsWork="Z:${work//\//\\}"
    content="${content//"$windowsWork"/@DIR@}"
    content="${content//\\//}"
    if [[ "$lineEnds" == crlf ]]; then
      local bare="${content//$'\r\n'/}"
      if [[ "$bare" == *$'\n'* ]]; then
        echo "a console line does not end with CR LF" >&2
        return 1
      fi
      content="${content//$'\r\n'/$'\n'}"
    fi
  else
    content="${content//"$work"/@DIR@}"
  fi
  printf '%s' "$content"
}

# The command that starts the program under test, named so that it still
# works from the case's own working directory: every word that names an
# existing path becomes absolute. Sets the array `program` from the words.
absolute_command() {
  program=("$@")
  local index
  for index in "${!program[@]}"; do
    if [[ "${program[index]}" == */* && -e "${program[index]}" ]]; then
      program[index]="$(cd "$(dirname "${program[index]}")" && pwd)/${program[index]##*/}"
    fi
  done
}
