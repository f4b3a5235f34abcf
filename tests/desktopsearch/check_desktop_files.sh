#!/usr/bin/env bash
# The installed files by which the desktop and its software centre know
# Termora: the desktop entry and the AppStream entry pass their validators
# (AppStream without the network), carry one id, name the installed icon,
# and the newest release is the version the programs and the Debian package
# give. The manual pages and completions of both programs are installed.
# Usage: check_desktop_files.sh PREFIX SOURCE_DIR
set -uo pipefail
prefix=$1
source_dir=$2
# shellcheck source=SCRIPTDIR/../common/failures.sh
source "$(dirname "$0")/../common/failures.sh"

entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry: ${entries[*]}"
desktop=${entries[0]}
app_id=$(basename "$desktop" .desktop)
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
[ -z "$output" ] || fail "desktop-file-validate: $output"
if [ -f "$metainfo" ]; then
  output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $output"
  grep -qF "<id>$app_id</id>" "$metainfo" || fail "the AppStream id is not the desktop entry's, $app_id"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream entry does not launch $app_id.desktop"
else
  fail "no AppStream entry $metainfo beside the desktop entry"
fi

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the icon $icon is not installed"

version=$("$prefix/bin/termora-lookup" --version | sed -n 's/^termora-lookup (Termora) //p')
[ -n "$version" ] || fail "termora-lookup --version names no version"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)
[ "$newest" = "$version" ] || fail "the newest release in the AppStream entry is $newest, the programs' version $version"
packaged=$(sed -n '1s/^termora (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
[ "${packaged%-*}" = "$version" ] || fail "debian/changelog packages $packaged, the programs' version is $version"

for file in share/man/man1/termora.1 share/man/man1/termora-lookup.1 \
  share/bash-completion/completions/termora share/bash-completion/completions/termora-lookup; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

end_checks "the desktop entry and the AppStream entry of $app_id $version are valid"
