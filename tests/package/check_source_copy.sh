#!/usr/bin/env bash
# What a package built by hand in the source folder leaves there
# (dpkg-buildpackage -us -uc -b) is ignored by git, and the package check's
# copy of the sources leaves it behind: a link that points nowhere among
# the files stops nothing.
# Usage: check_source_copy.sh SOURCE_ROOT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$1
work=$(mktemp -d /tmp/termora-source-copy.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "source-copy: FAILED: $*" >&2
  exit 1
}

# A hand build's outputs (debhelper's and CMake's), named by the project's
# own .gitignore.
outputs=(obj-x86_64-linux-gnu/build.ninja obj-x86_64-linux-gnu/bin/termora debian/.debhelper/generated/x
  debian/debhelper-build-stamp debian/files debian/termora.substvars debian/termora.debhelper.log
  debian/termora/usr/bin/termora debian/dict-termora/usr/share/dictd/termora.index debian/tmp/usr/bin/termora)
for path in "${outputs[@]}"; do
  git -C "$root" check-ignore -q --no-index "$path" || fail "$path, left by a package built by hand, is not ignored"
done

# A small repository of sources with those outputs in it.
src=$work/src
mkdir -p "$src"
cp "$root/.gitignore" "$src/"
git -C "$src" init -q
mkdir -p "$src/src" "$src/debian"
echo 'int main() {}' > "$src/src/main.cpp"
echo 'termora (1.0) unstable; urgency=low' > "$src/debian/changelog"
git -C "$src" add .gitignore src/main.cpp debian/changelog
echo new > "$src/src/untracked.cpp"
for path in "${outputs[@]}"; do
  mkdir -p "$(dirname "$src/$path")"
  echo output > "$src/$path"
done
ln -s ../../does-not-exist "$src/debian/termora/usr/dangling"
ln -s nowhere "$src/src/dangling-link"

"$here/copy_sources.sh" "$src" "$work/copy" || fail "copy_sources.sh ended with $?"
for path in src/main.cpp debian/changelog src/untracked.cpp .gitignore; do
  [ -f "$work/copy/$path" ] || fail "$path was not copied"
done
[ -L "$work/copy/src/dangling-link" ] || fail "the link that points nowhere was not copied as a link"
for path in "${outputs[@]}"; do
  [ ! -e "$work/copy/$path" ] || fail "$path was copied"
done
echo "source-copy: a hand build's outputs are ignored and left behind; a dangling link copied as a link"
