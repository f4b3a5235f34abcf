#!/usr/bin/env bash
# The bash completions of termora-lookup and termora offer their options
# (and termora-lookup's method names), and each program's options are the
# same in its --help, its manual page and its completion; the manual pages
# render without warnings.
# Usage: check_completion_and_manual.sh TERMORA_LOOKUP LOOKUP_SOURCE_DIR TERMORA TERMORA_SOURCE_DIR
set -uo pipefail
lookup=$1
source_dir=$2
termora=$3
termora_source_dir=$4
# shellcheck source=SCRIPTDIR/../common/failures.sh
source "$(dirname "$0")/../common/failures.sh"

# shellcheck source=/dev/null
source "$source_dir/termora-lookup.bash"
# shellcheck source=/dev/null
source "$termora_source_dir/termora.bash"
# Each case: the words on the command line (the last one being completed),
# a bar, and the words offered.
while IFS='|' read -r line expected; do
  read -r -a COMP_WORDS <<< "$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$(complete -p "${COMP_WORDS[0]}" | sed 's/.*-F \([^ ]*\).*/\1/')"
  offered="${COMPREPLY[*]}"
  [ "$offered" = "$expected" ] || fail "completing '$line' offers '$offered', not '$expected'"
done << 'CASES'
termora-lookup --m|--method
termora-lookup --|--method --any-length --length --keys-only --count --json --no-remote --no-user --explain --format --export --only-user --help --version --
termora-lookup --export |dictd stardict tsv csv
termora-lookup --export s|stardict
termora-lookup --o|--only-user
termora-lookup --explain - --format latex-a|latex-acronym latex-acro
termora-lookup --f|--format
termora-lookup --c|--count
termora-lookup --n|--no-remote --no-user
termora-lookup --no-r|--no-remote
termora-lookup --method |exact related text anagram
termora-lookup --method an|anagram
termora-lookup --count --method t|text
termora-lookup --length 1|1 10 11 12 13 14 15 16 17 18 19
termora-lookup ra|
termora-lookup -- --j|
termora --|--selection --help --version --
termora --v|--version
termora ram|
termora -- --s|
CASES

options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
# check_agreement PROGRAM MANUAL COMPLETION: one set of options in the
# program's --help, its manual page and its completion, each accepted.
check_agreement() {
  local program=$1 manual=$2 completion=$3 name
  name=$(basename "$program")
  local help_options manual_options completed_options
  help_options=$("$program" --help | options_of)
  manual_options=$(sed 's/\\-/-/g' "$manual" | options_of)
  completed_options=$(grep -o -- "-W '--[^']*'" "$completion" | options_of)
  [ -n "$help_options" ] || fail "$name --help names no option"
  [ "$help_options" = "$manual_options" ] || fail "$name: --help and the manual page differ: $(diff <(echo "$help_options") <(echo "$manual_options") | tr '\n' ' ')"
  [ "$help_options" = "$completed_options" ] || fail "$name: --help and the completion differ: $(diff <(echo "$help_options") <(echo "$completed_options") | tr '\n' ' ')"
  # With --help after it an option is read and the help shown: no window opens.
  for option in $help_options; do
    errors=$("$program" "$option" --help 2>&1 > /dev/null < /dev/null)
    [[ $errors != *"unknown option"* ]] || fail "$name: $option is documented but not accepted"
  done
  if command -v groff > /dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
    [ -z "$warnings" ] || fail "the manual page of $name: $warnings"
  else
    fail "groff is missing, the manual page of $name was not checked"
  fi
}
check_agreement "$lookup" "$source_dir/termora-lookup.1" "$source_dir/termora-lookup.bash"
check_agreement "$termora" "$termora_source_dir/termora.1" "$termora_source_dir/termora.bash"

end_checks "completions and manual pages agree with --help"
