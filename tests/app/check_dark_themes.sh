#!/usr/bin/env bash
# The dark-theme test with GTK's own dark theme, Adwaita dark, through Qt's
# GTK platform theme (qt6-gtk-platformtheme), on an X server of its own.
# Usage: check_dark_themes.sh DARK_THEMES_TEST
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"
start_xvfb 1280x1024
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark TERMORA_GTK_THEME=1 "$1"
