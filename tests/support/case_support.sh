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

# Ends the runner with status 77 (skipped), saying why, when the case cannot
# run on this leg: a node-skip file under node, a posix-only file on the
# Windows leg. Needs `program` (absolute_command).
# Usage (sourced): skip_case_unless_runnable <flavor> <case folder>
skip_case_unless_runnable() {
  local flavor="$1" case="$2"
  if [[ "${program[0]##*/}" == node && -f "$case/node-skip" ]]; then
    echo "skipped under node: $(cat "$case/node-skip")"
    exit 77
  fi
  if [[ "$flavor" == windows && -f "$case/posix-only" ]]; then
    echo "skipped on the Windows leg: $(cat "$case/posix-only")"
    exit 77
  fi
}

# Makes the case's working folder `work` (its real path) and a folder `out`
# beside it for what the run gives, both removed when the runner exits, and
# enters `work` with the case's files copied in.
# Usage (sourced): enter_case_folder <program name> <case folder>
enter_case_folder() {
  work="$(mktemp -d "${TMPDIR:-/tmp}/$1-e2e.XXXXXX")"
  work="$(cd "$work" && pwd -P)"
  out="$work.out"
  mkdir "$out"
  # Only by the runner's own shell: a subshell that a signal ends before it
  # has started the program runs the EXIT trap it inherited.
  trap '[[ $BASHPID == '"$$"' ]] && rm -rf "$work" "$out"' EXIT
  cd "$work" || exit 1
  [[ -d "$2/files" ]] && cp -R "$2/files/." .
  return 0
}
