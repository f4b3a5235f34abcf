#!/usr/bin/env bash
# Builds the Debian packages from the sources as they stand (a copy of the
# files git tracks or would track, so the work tree gets no build output)
# with `dpkg-buildpackage -us -uc -b`, then checks them: their file lists
# are the expected ones (PACKAGE.files beside this script), lintian finds no
# error or warning; from the unpacked termora, termora-lookup and termora
# answer --version, termora-lookup finds RAM, and the desktop entry, the
# AppStream entry and the D-Bus service file are the ones the desktop needs;
# dict-termora installs and registers its database with dictd, which answers
# from it (check_dict_termora.sh).
# Usage: check_package.sh [OUTPUT_DIR]   (the .debs are copied there if given)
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

termora_install_packages "${TERMORA_PACKAGE_TOOLS[@]}" "${TERMORA_TEST_PACKAGES[@]}"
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
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$work/termora_${version}_$arch.deb
dict_deb=$work/dict-termora_${version}_all.deb
for built in "$deb" "$dict_deb"; do
  [ -f "$built" ] || fail "no $(basename "$built"): $(ls "$work")"
  say "  built $(basename "$built") ($(du -k "$built" | cut -f1) KiB)"
done
say "  in $(($(date +%s) - started)) s"

for built in "$deb" "$dict_deb"; do
  package=$(dpkg-deb -f "$built" Package)
  say "$package: its files"
  dpkg-deb -c "$built" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort > "$work/$package.files"
  diff -u "$here/$package.files" "$work/$package.files" ||
    fail "the files of $package differ from tests/package/$package.files (above)"
  say "  $(wc -l < "$work/$package.files") files, as expected"

  say "$package: lintian"
  status=0
  lintian --fail-on error,warning "$built" > "$work/lintian.log" 2>&1 || status=$?
  sed 's/^/package-check:   /' "$work/lintian.log"
  [ "$status" -eq 0 ] || fail "lintian found errors or warnings in $package"
done

say "termora: the unpacked package"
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

"$here/check_dict_termora.sh" "$dict_deb" || fail "dict-termora"

if [ -n "$out" ]; then
  mkdir -p "$out"
  cp "$deb" "$dict_deb" "$out/"
  say "copied to $out/: $(basename "$deb") $(basename "$dict_deb")"
fi
say "PASSED"
