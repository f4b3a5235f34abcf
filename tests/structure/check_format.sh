#!/usr/bin/env bash
# The sources of src/ and bench/ are written in the style of .clang-format.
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
