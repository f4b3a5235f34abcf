#!/usr/bin/env bash
# Copies the sources as they stand, the files git tracks or would track,
# into a folder: a package build's outputs left in the source folder (which
# .gitignore names) stay behind, and a link is copied as a link, so one that
# points nowhere stops nothing.
# Usage: copy_sources.sh SOURCE_ROOT DESTINATION
set -euo pipefail
root=$1 dest=$2
mkdir -p "$dest"
if ! (cd "$root" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 --no-run-if-empty cp --parents --no-dereference -t "$dest"); then
  echo "copy_sources: could not copy the sources of $root into $dest (above)" >&2
  exit 1
fi
