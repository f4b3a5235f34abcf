#!/usr/bin/env bash
# The sources of src/ and bench/ are written in the style of .clang-format,
# and no source of src/, tests/ or bench/ holds a control character other
# than tab and line feed (one in a string literal is written as an escape,
# so that editors, diffs and reviews show it).
# Usage: check_format.sh SOURCE_ROOT [CLANG_FORMAT]
set -euo pipefail
format=${2:-clang-format}
cd "$1"
mapfile -d '' files < <(find src bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ! "$format" --dry-run --Werror "${files[@]}"; then
  echo "Files above differ from .clang-format; run: clang-format -i FILE" >&2
  exit 1
fi
echo "${#files[@]} files in the project's style"
if LC_ALL=C grep -rlP '[\x00-\x08\x0b-\x1f\x7f]' --include='*.cpp' --include='*.h' --include='*.py' \
  --include='*.sh' --include='*.in' --include='*.ui' src tests bench >&2; then
  echo "Files above hold raw control characters; write them as escapes (\"\\x02\")" >&2
  exit 1
fi
