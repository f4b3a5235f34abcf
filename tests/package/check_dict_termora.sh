#!/usr/bin/env bash
# Installs the package dict-termora as apt would and checks that dictd
# answers from its database, without touching the machine's own dictd or
# files: in a private mount namespace whose /usr, /etc and /var are
# overlays that end with it, dpkg installs the package for real (its
# postinst registers the database with dictdconfig; a policy-rc.d lets no
# service start or restart), a dictd started here on a free port of
# 127.0.0.1 with the registered list (/var/lib/dictd/db.list) answers
# `dict -d termora tcp` with Termora's meanings, and removing the package
# takes the database off the list. Where no mount namespace can be made
# (not root, no overlay), the unpacked database is served instead, and the
# check says so.
# Usage: check_dict_termora.sh DICT_TERMORA_DEB
set -euo pipefail
deb=$(realpath "$1")

say() { echo "package-check: $*"; }
fail() {
  echo "package-check: FAILED: $*" >&2
  exit 1
}

work=$(mktemp -d /tmp/dict-termora-check.XXXXXX)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# serve_and_ask CONFIG_INCLUDE: starts dictd on 127.0.0.1 with the
# databases of the file named, asks it for tcp and stops it again.
serve_and_ask() {
  local port
  port=$(free_port)
  printf 'global {\n listen_to 127.0.0.1\n port %s\n}\naccess {\n allow 127.0.0.1\n}\ninclude %s\n' \
    "$port" "$1" > "$work/dictd.conf"
  /usr/sbin/dictd -c "$work/dictd.conf" -d nodetach > "$work/dictd.log" 2>&1 &
  local server=$!
  local tries=0
  until dict -h 127.0.0.1 -p "$port" -D > /dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2> /dev/null; then
      kill "$server" 2> /dev/null || true
      cat "$work/dictd.log" >&2
      fail "dictd did not start on 127.0.0.1:$port"
    fi
    sleep 0.1
  done
  local answer status=0
  answer=$(dict -h 127.0.0.1 -p "$port" -d termora tcp 2>&1) || status=$?
  kill "$server"
  wait "$server" 2> /dev/null || true
  echo "$answer" | sed 's/^/package-check:     /'
  [ "$status" -eq 0 ] && grep -q 'Transmission Control Protocol' <<< "$answer" ||
    fail "dict -d termora tcp did not answer with Termora's meanings"
}

install_check() {
  # Runs in the private mount namespace: every write below lands in a
  # tmpfs that ends with it.
  mount -t tmpfs tmpfs "$work/overlay"
  local top
  for top in usr etc var; do
    mkdir -p "$work/overlay/$top/upper" "$work/overlay/$top/work"
    mount -t overlay overlay -o "lowerdir=/$top,upperdir=$work/overlay/$top/upper,workdir=$work/overlay/$top/work" "/$top"
  done
  printf '#!/bin/sh\nexit 101\n' > /usr/sbin/policy-rc.d
  chmod 755 /usr/sbin/policy-rc.d
  dpkg -i "$deb" > "$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log" >&2
    fail "dpkg -i $(basename "$deb")"
  }
  say "  installed: $(dpkg-query -W -f='${Package} ${Version} ${Status}' dict-termora)"
  [ -f /usr/share/dictd/termora.index ] && [ -f /usr/share/dictd/termora.dict.dz ] ||
    fail "the database is not in /usr/share/dictd"
  grep -q '^database termora' /var/lib/dictd/db.list || fail "dictdconfig did not list termora in /var/lib/dictd/db.list"
  say "  registered in /var/lib/dictd/db.list; dict -d termora tcp:"
  serve_and_ask /var/lib/dictd/db.list
  dpkg -r dict-termora > "$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log" >&2
    fail "dpkg -r dict-termora"
  }
  ! grep -q '^database termora' /var/lib/dictd/db.list || fail "termora is still listed after the removal"
  [ ! -e /usr/share/dictd/termora.index ] || fail "the database is still there after the removal"
  say "  removed: off the list, its files gone"
}

# True when this process may make a mount namespace with an overlay in it.
overlay_possible() {
  mkdir -p "$work/probe/lower" "$work/probe/upper" "$work/probe/work" "$work/probe/merged"
  [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private sh -c \
    "mount -t overlay overlay -o lowerdir=$work/probe/lower,upperdir=$work/probe/upper,workdir=$work/probe/work $work/probe/merged" \
    2> /dev/null
}

mkdir "$work/overlay"
if overlay_possible; then
  say "dict-termora: installed in a private mount namespace"
  export -f install_check serve_and_ask free_port say fail
  export deb work
  unshare --mount --propagation private bash -euo pipefail -c install_check || exit 1
else
  say "dict-termora: SKIPPED the installation: no private mount namespace with overlays here (it needs root);"
  say "  the unpacked database is served instead"
  dpkg-deb -x "$deb" "$work/root"
  printf 'database termora {\n data "%s"\n index "%s"\n}\n' "$work/root/usr/share/dictd/termora.dict.dz" \
    "$work/root/usr/share/dictd/termora.index" > "$work/db.list"
  chmod -R a+rX "$work"
  serve_and_ask "$work/db.list"
fi
say "  dict-termora: PASSED"
