#!/usr/bin/env bash
# Builds the Debian package from the sources as they stand (a copy of the
# files git tracks or would track, so the work tree gets no build output)
# with `dpkg-buildpackage -us -uc -b`, then checks it: its file list is the
# expected one (files.txt beside this script), lintian finds no error, and
# from the unpacked package termora-lookup and termora answer --version,
# termora-lookup finds RAM, and the desktop entry, the AppStream entry and
# the D-Bus service file are the ones the desktop needs.
# Usage: check_package.sh [OUTPUT_DIR]   (the .deb is copied there if given)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/common.sh"
root=$TERMORA_ROOT
out=${1:-}

say() { echo "package-check: $*"; }
fail() {
  echo "package-check: FAILED: $*" >&2
  exit 1
}

termora_install_packages "${TERMORA_PACKAGE_TOOLS[@]}" appstream desktop-file-utils
work=$(mktemp -d /tmp/termora-package-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
version=$(sed -n '1s/^termora (\([^)]*\)).*/\1/p' "$root/debian/changelog")
src=$work/termora-$version
mkdir "$src"
"$here/copy_sources.sh" "$root" "$src" || fail "the sources could not be copied"

say "dpkg-buildpackage -us -uc -b (termora $version)"
started=$(date +%s)
# No debug symbol package: CI needs the program's package alone.
if ! (cd "$src" && DEB_BUILD_OPTIONS="noddebs parallel=$(nproc)" dpkg-buildpackage -us -uc -b > "$work/build.log" 2>&1); then
  tail -n 40 "$work/build.log"
  fail "dpkg-buildpackage failed"
fi
deb=$work/termora_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"
say "  built $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) in $(($(date +%s) - started)) s"

say "the package's files"
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort > "$work/files.txt"
diff -u "$here/files.txt" "$work/files.txt" || fail "the package's files differ from tests/package/files.txt (above)"
say "  $(wc -l < "$work/files.txt") files, as expected"

say "lintian"
status=0
lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 || status=$?
sed 's/^/package-check:   /' "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"

say "the unpacked package"
unpacked=$work/root
dpkg-deb -x "$deb" "$unpacked"
for program in termora-lookup termora; do
  shown=$(env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/$program" --version) ||
    fail "$program --version ended with $?"
  [ "$shown" = "$program (Termora) $version" ] || fail "$program --version says \"$shown\""
  say "  $shown"
done
hits=$(env -i HOME="$work" "$unpacked/usr/bin/termora-lookup" --keys-only ram) || fail "termora-lookup ram ended with $?"
grep -qx RAM <<< "$hits" || fail "termora-lookup ram did not find RAM"
desktop=$(ls "$unpacked"/usr/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate $(basename "$desktop")"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml > "$work/appstream.log" 2>&1 || {
  cat "$work/appstream.log"
  fail "appstreamcli validate"
}
grep -qx 'Exec=/usr/libexec/termora-search-provider' "$unpacked"/usr/share/dbus-1/services/*.service ||
  fail "the D-Bus service file does not start /usr/libexec/termora-search-provider"
say "  termora-lookup finds RAM; the desktop entry, the AppStream entry and the D-Bus service file are valid"

if [ -n "$out" ]; then
  mkdir -p "$out"
  cp "$deb" "$out/"
  say "copied to $out/$(basename "$deb")"
fi
say "PASSED"
