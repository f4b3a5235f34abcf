# Shared by run.sh and test.sh: install missing Debian packages, configure
# and build. Source it; do not run it.

TERMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the three programs needs, from Debian 12.
TERMORA_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libzip-dev zlib1g-dev xdg-utils fonts-dejavu-core
  # reading documents to explain: PDF (poppler's C++ interface), the XML of ODT and DOCX and HTML (libxml2)
  libpoppler-cpp-dev libxml2-dev
  # Qt's SVG renderer for the pictures; Qt's Wayland platform, for Wayland desktops
  qt6-svg-dev qt6-wayland
  # the X11 client library: the owner of a selection asked with a time limit
  libxcb1-dev
  # compiled objects shared by the builds
  ccache)
# What the tests and the benchmarks need besides.
TERMORA_TEST_PACKAGES=(libgtest-dev libbenchmark-dev zip python3 groff-base
  dbus-daemon libglib2.0-bin python3-gi appstream desktop-file-utils clang-format
  # the check of the glossary formats reads YAML back
  python3-yaml
  # the desktop checks: an X server, a session bus, AT-SPI and its Python reader, a Wayland compositor,
  # a window manager and xprop, GTK's own theme (Adwaita dark) through Qt's GTK platform theme
  xvfb xauth dbus at-spi2-core python3-pyatspi weston openbox x11-utils qt6-gtk-platformtheme
  # other dictionary programs that read Termora's exports and serve what its DICT client reads: dictd and
  # its client dict, dictfmt and dictzip (the files they make are compared with the exports), sdcv (StarDict)
  dictd dict dictfmt dictzip sdcv)
# run.sh builds the programs alone: without the tests and the benchmarks,
# which also need no package of TERMORA_TEST_PACKAGES then.
TERMORA_PROGRAMS_ONLY=(-DTERMORA_TESTS=OFF -DTERMORA_BENCH=OFF)
# What building and checking the Debian package needs besides (CI: tests/package/check_package.sh).
TERMORA_PACKAGE_TOOLS=(build-essential debhelper dpkg-dev fakeroot lintian)

# termora_install_packages [MORE_PACKAGES...]: the programs' packages and
# the ones named, those that are missing.
termora_install_packages() {
  local missing=()
  for pkg in "${TERMORA_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# ccache keys objects by paths relative to the source root and not by the
# build folder, so a clean clone elsewhere and every build folder share them.
export CCACHE_BASEDIR="$TERMORA_ROOT" CCACHE_NOHASHDIR=1

# termora_build BUILD_DIR [extra cmake arguments...]
termora_build() {
  local dir=$1
  shift
  cmake -S "$TERMORA_ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}
