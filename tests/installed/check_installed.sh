#!/usr/bin/env bash
# End-to-end check of an installed Termora on a machine shared with others.
# Installs the build into a temporary prefix, plants another user's
# update.ini, more.txt and Contributor.txt in a sticky shared temporary
# folder, and runs the installed termora-lookup, termora and the window
# driver (termora-installed-check) as an unprivileged user. Then checks that
# the pages filled, the user's files went to the user's folders, nothing was
# written into the prefix, and the planted files were neither read nor
# changed; termora-lookup reads a PDF through the installed document
# reader. Then termora-lookup finds the user's own entries: the one added
# in the window and a dictionary file the user puts in place; the second
# process reads the cache the first one made, and a cache or cache folder
# planted by another user is passed over. Last it starts
# termora with a term twice: the second start hands its term to the first
# window and ends; a result of the desktop's search, opened through the
# search provider a session bus starts, goes to that window too. Run as
# root it drops to the user nobody (setpriv or runuser).
# Usage: check_installed.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

say() { echo "installed-check: $*"; }
fail() {
  echo "installed-check: FAILED: $*" >&2
  exit 1
}

work=$(mktemp -d /tmp/termora-installed-check.XXXXXX)
prefix=$work/prefix
# The processes running a program of the prefix, one number a line.
programs_of_prefix() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    if [[ "$(readlink "$exe" 2> /dev/null)" == "$prefix"/* ]]; then
      exe=${exe#/proc/}
      echo "${exe%/exe}"
    fi
  done
}
# A check that fails half way would otherwise leave its window running as
# the user, in a folder that is gone.
end_check() {
  programs_of_prefix | xargs -r kill 2> /dev/null || true
  rm -rf "$work"
}
trap end_check EXIT
chmod 755 "$work"

# --- the installation -------------------------------------------------------
say "installing into $prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
for program in termora termora-lookup; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program was not installed"
done
[ -x "$prefix/libexec/termora-search-provider" ] || fail "libexec/termora-search-provider was not installed"
# The window's modules, loaded when first used (the update checker's network,
# the file-extension catalogue's ZIP reader), with every library they need found.
for module in termora-network termora-zip; do
  [ -f "$prefix/lib/termora/$module.so" ] || fail "lib/termora/$module.so was not installed"
  ! ldd "$prefix/lib/termora/$module.so" | grep -q 'not found' ||
    fail "lib/termora/$module.so misses libraries: $(ldd "$prefix/lib/termora/$module.so" | grep 'not found')"
done
for file in share/termora/FileExtension.db share/man/man1/termora-lookup.1 share/bash-completion/completions/termora-lookup; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -z "$(find "$prefix/bin" -type f ! -perm -u+x)" ] || fail "data files in bin/: $(find "$prefix/bin" -type f ! -perm -u+x)"
cmake --install "$build" --prefix "$prefix" --component installed-check > /dev/null
"$here/../executables/check_runpath.sh" "$prefix/bin" "$prefix/libexec" | sed 's/^/installed-check: search paths: /'

# --- who runs it ------------------------------------------------------------
run_as=()
if [ "$(id -u)" -ne 0 ]; then
  uid=$(id -u)
  gid=$(id -g)
  say "running as $(id -un) (uid $uid), an ordinary user; the planted files are this user's own"
else
  if getent passwd nobody > /dev/null; then
    uid=$(id -u nobody)
    gid=$(id -g nobody)
  else
    uid=65534
    gid=65534
  fi
  if command -v setpriv > /dev/null; then
    run_as=(setpriv --reuid="$uid" --regid="$gid" --clear-groups --)
    say "running as uid $uid (nobody) through setpriv; the planted files belong to root"
  elif command -v runuser > /dev/null && getent passwd nobody > /dev/null; then
    run_as=(runuser -u nobody --)
    say "running as nobody through runuser; the planted files belong to root"
  else
    uid=0
    gid=0
    say "SKIPPED: the run as an unprivileged user (neither setpriv nor runuser with a user nobody);"
    say "running as root instead, where the planted files are root's own"
  fi
fi

home=$work/home
shared=$work/shared   # like /tmp: everyone may write, only owners delete
mkdir "$home" "$shared"
chown "$uid:$gid" "$home"
chmod 1777 "$shared"

# --- another user's files in the shared temporary folder ---------------------
printf '[16]\r\nVersion=2099.1\r\nDLink=https://planted.example/get\r\n' > "$shared/update.ini"
printf 'Planted\t2099.01\tNot ours\t5\thttp://planted.example/more\t0\t\r\n' > "$shared/more.txt"
printf 'Planted\t-\t-\t-\t-\tNot ours\r\n' > "$shared/Contributor.txt"
planted=("$shared/update.ini" "$shared/more.txt" "$shared/Contributor.txt")
chmod 644 "${planted[@]}"
# The folder a Termora of this user might make there, made first by another
# user: Termora keeps its private folder in the user's own cache folder, so
# later starts still reach the first one.
mkdir "$shared/termora-$uid"
sha256sum "${planted[@]}" > "$work/planted.sums"
# With an access time before the change time the file system records the
# next read (relatime); a canary shows whether it does here.
touch -a -d '2001-01-01' "${planted[@]}"
canary=$work/canary
echo canary > "$canary"
touch -a -d '2001-01-01' "$canary"
cat "$canary" > /dev/null
atime_tracked=no
[ "$(stat -c %X "$canary")" != "$(date -d 2001-01-01 +%s)" ] && atime_tracked=yes

snapshot_planted() { stat -c '%n %s %Y %Z %X %a %u %F' "${planted[@]}"; }
snapshot_prefix() {
  (cd "$prefix" && find . -printf '%p %y %s %m %u %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
snapshot_planted > "$work/planted.before"
snapshot_prefix > "$work/prefix.before"

# A library planted in the folder the programs start from: found only
# through an empty or relative search path.
startdir=$work/start
mkdir "$startdir"
echo 'not a library' > "$startdir/libstdc++.so.6"
cp "$startdir/libstdc++.so.6" "$startdir/libQt6Core.so.6"
chmod -R a+rX "$startdir"

# exec_as_user_in HOME COMMAND...: replaces the shell with the command as the
# user with that home; run in a subshell, `( exec_as_user_in ... ) &` makes $!
# the program's own.
exec_as_user_in() {
  local user_home=$1
  shift
  cd "$startdir" && exec "${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$user_home" TMPDIR="$shared" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen "$@"
}
as_user_in() { (exec_as_user_in "$@"); }
as_user() { as_user_in "$home" "$@"; }

# --- the installed programs ---------------------------------------------------
say "termora-lookup ram"
lookup=$(as_user "$prefix/bin/termora-lookup" ram) || fail "termora-lookup ended with $?"
grep -q "^RAM	" <<< "$lookup" || fail "termora-lookup did not find RAM: $lookup"
say "  $(wc -l <<< "$lookup") hits, the first: $(head -n 1 <<< "$lookup" | cut -c 1-60)"
say "termora-lookup --count - (terms from standard input)"
counts=$(printf 'ram\nqqqqzzzz\n' | as_user "$prefix/bin/termora-lookup" --count -) || fail "termora-lookup - ended with $?"
[ "$(sed -n 2p <<< "$counts")" = 0 ] && [ "$(sed -n 1p <<< "$counts")" -gt 0 ] ||
  fail "termora-lookup --count - answered: $counts"
say "  $(tr '\n' ' ' <<< "$counts")for ram and qqqqzzzz"
say "termora-lookup --explain (a PDF, read by the installed document reader)"
cp "$here/../explain/fixtures/sample.pdf" "$work/sample.pdf"
chmod 644 "$work/sample.pdf"
glossary=$(as_user "$prefix/bin/termora-lookup" --explain "$work/sample.pdf" 2>&1) ||
  fail "termora-lookup --explain ended with $?: $glossary"
grep -q "^PDF	Portable Document Format	defined in the text, line 1	" <<< "$glossary" ||
  fail "termora-lookup --explain did not read the PDF: $glossary"

say "termora (offscreen, stopped after 10 s)"
status=0
as_user timeout 10 "$prefix/bin/termora" > "$work/termora.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/termora.log"; fail "termora ended with $status before it was stopped"; }
grep -qF "$prefix/bin/termora" "$home/.config/Velmont/registry.ini" ||
  fail "termora did not record its path in ~/.config/Velmont/registry.ini"
say "  ran until stopped; recorded its path in ~/.config/Velmont/registry.ini"

say "the window, driven: More Software, contributor list, catalogue, update check, add a browser, add and find an entry"
if ! as_user env TERMORA_INSTALLED_CHECK=1 "$prefix/bin/termora-installed-check" > "$work/driver.log" 2>&1; then
  cat "$work/driver.log"
  fail "the window check failed"
fi
grep -v '^QStandardPaths: ' "$work/driver.log" | grep -v '^Config: ' | sed 's/^/installed-check:   /'

# The private temporary folder, without a runtime folder: in the cache folder.
private_of() { echo "$1/.cache/termora/temporary"; }
private=$(private_of "$home")

say "termora-lookup with the user's own entries: the one added in the window, a file in dictionaries/"
as_user sh -c 'mkdir -p "$HOME/.local/share/termora/dictionaries" &&
  printf "ZZQX\tZed\342\200\231s Queue\n" > "$HOME/.local/share/termora/dictionaries/mine.tsv"'
own=$(as_user "$prefix/bin/termora-lookup" --method related zzq 2>&1) || fail "termora-lookup zzq ended with $?: $own"
[ "$own" = "ZZQX	Zed’s Queue" ] || fail "termora-lookup did not find the dictionary file's entry: $own"
added=$(as_user "$prefix/bin/termora-lookup" xer 2>&1) || fail "termora-lookup xer ended with $?: $added"
grep -q "^XER	.* <2> Extended Entry Record$" <<< "$added" || fail "termora-lookup did not find the entry added in the window: $added"
status=0
as_user "$prefix/bin/termora-lookup" --no-user zzqx > /dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "termora-lookup --no-user zzqx ended with $status, not 1"
say "  found ZZQX and XER; --no-user leaves them out"

say "the cache of the user's entries: made by termora-lookup in the user's XDG_CACHE_HOME, read by the next process"
cache_home=$work/cache-home
mkdir "$cache_home"
chown "$uid:$gid" "$cache_home"
cache=$cache_home/termora/user-entries.cache
# termora-lookup with the cache folder under $1 finds the user's entry, as
# it does without a cache; $2 tells the case.
check_cached_lookup() {
  local found
  found=$(as_user env XDG_CACHE_HOME="$1" "$prefix/bin/termora-lookup" --method related zzq 2>&1) ||
    fail "termora-lookup $2 ended with $?: $found"
  [ "$found" = "ZZQX	Zed’s Queue" ] || fail "termora-lookup found $2: $found"
}
# A cache is made only of files that have not changed within the last tick
# of the file system's clock.
sleep 0.1
check_cached_lookup "$cache_home" "with a cache folder"
[ "$(stat -c '%F %a %u' "$cache_home/termora")" = "directory 700 $uid" ] ||
  fail "the cache folder is $(stat -c '%F %a %u' "$cache_home/termora")"
[ "$(stat -c '%F %a %u' "$cache")" = "regular file 600 $uid" ] || fail "the cache is $(stat -c '%F %a %u' "$cache" 2>&1)"
made=$(stat -c %i "$cache")
check_cached_lookup "$cache_home" "with its cache"
[ "$(stat -c %i "$cache")" = "$made" ] || fail "the second termora-lookup made the cache again instead of reading it"
say "  made $(stat -c '%s bytes, mode %a' "$cache") in a folder of mode 700, and read by the second process"
if [ "$uid" -ne "$(id -u)" ]; then
  # The same bytes, but another user's file: passed over and made anew.
  cp "$cache" "$cache.planted"
  chmod 644 "$cache.planted"
  mv -f "$cache.planted" "$cache"
  check_cached_lookup "$cache_home" "beside a planted cache"
  [ "$(stat -c '%u %a' "$cache")" = "$uid 600" ] || fail "the planted cache was kept: $(stat -c '%u %a' "$cache")"
  # A cache folder another user made, with a cache in it: neither read nor written.
  planted_home=$work/planted-cache-home
  mkdir -p "$planted_home/termora"
  cp "$cache" "$planted_home/termora/user-entries.cache"
  chmod 755 "$planted_home" "$planted_home/termora"
  chmod 644 "$planted_home/termora/user-entries.cache"
  before=$(ls -l --time-style=full-iso "$planted_home/termora"; sha256sum "$planted_home/termora/user-entries.cache")
  check_cached_lookup "$planted_home" "with another user's cache folder"
  [ "$(ls -l --time-style=full-iso "$planted_home/termora"; sha256sum "$planted_home/termora/user-entries.cache")" = "$before" ] ||
    fail "another user's cache folder was changed"
  say "  a cache of root's own in the user's folder was replaced by the user's; root's cache folder was left alone"
else
  say "  SKIPPED: another user's cache (this check runs as that user)"
fi

say "termora ram, then termora atm as a second start (a home without the donation window)"
grep -qx 'Exec=termora --selection' "$prefix"/share/applications/*.desktop ||
  fail "the desktop entry has no action that looks up the selected text"
lookup_home=$work/lookup-home
mkdir -p "$lookup_home/.config/Velmont"
printf '[Software]\nVelmont\\Support\\16=0\n' > "$lookup_home/.config/Velmont/registry.ini"
chown -R "$uid:$gid" "$lookup_home"
# What the running Termora's window shows: the search box and the counter.
shown() {
  as_user_in "$lookup_home" python3 -c '
import json, socket, sys
connection = socket.socket(socket.AF_UNIX)
connection.settimeout(2)
connection.connect(sys.argv[1])
connection.sendall(b"{\"request\":\"status\"}\n")
answer = json.loads(connection.makefile().readline())
print(answer["find"] + " " + answer["counter"])' "$(private_of "$lookup_home")/instance.socket" 2> /dev/null
}
shows_searched() {
  for _ in $(seq 150); do
    shown | grep -q "^$1 \[ 1 / [0-9]* \]$" && return 0
    sleep 0.2
  done
  return 1
}
(exec_as_user_in "$lookup_home" "$prefix/bin/termora" ram) > "$work/first.log" 2>&1 &
first=$!
shows_searched ram || { cat "$work/first.log"; fail "the first start does not show ram looked up: $(shown)"; }
started=$(date +%s%N)
status=0
as_user_in "$lookup_home" "$prefix/bin/termora" atm 2> "$work/second.log" || status=$?
[ "$status" -eq 0 ] || { cat "$work/second.log"; fail "the second start ended with $status"; }
ended=$(date +%s%N)
shows_searched atm || fail "the second start's atm was not looked up in the first window: $(shown)"
say "  the second start ended with 0 after $(((ended - started) / 1000000)) ms; the first window shows $(shown)"

say "the desktop's search: a session bus starts the installed provider from its service file; ASAP opened in the window"
grep -qx "Exec=$prefix/libexec/termora-search-provider" "$prefix"/share/dbus-1/services/*.service ||
  fail "the D-Bus service file does not start $prefix/libexec/termora-search-provider"
provider_file=$(ls "$prefix"/share/gnome-shell/search-providers/*.ini)
bus=$work/bus
mkdir "$bus"
chown "$uid:$gid" "$bus"
sed -e "s|@BUS_DIR@|$bus|" -e "s|@SERVICE_DIR@|$prefix/share/dbus-1/services|" \
  "$here/../common/session-bus.conf.in" > "$work/session.conf"
chmod 644 "$work/session.conf"
searched=$(as_user_in "$lookup_home" dbus-run-session --config-file="$work/session.conf" -- sh -c '
  set -e
  interface=org.gnome.Shell.SearchProvider2
  gdbus call --session --dest "$1" --object-path "$2" --method $interface.GetInitialResultSet "[\"asap\"]"
  gdbus call --session --dest "$1" --object-path "$2" --method $interface.ActivateResult ASAP "[\"asap\"]" 0' \
  sh "$(sed -n 's/^BusName=//p' "$provider_file")" "$(sed -n 's/^ObjectPath=//p' "$provider_file")" \
  2> "$work/bus.log") || { cat "$work/bus.log"; fail "the search provider's calls failed: $searched"; }
grep -q "^(\['ASAP'" <<< "$searched" || fail "the search provider's results for asap: $searched"
shows_searched ASAP || fail "the chosen result ASAP was not looked up in the running window: $(shown)"
say "  results $(head -n 1 <<< "$searched"); the window shows $(shown)"
kill "$first"
wait "$first" 2> /dev/null || true
running=$(programs_of_prefix)
[ -z "$running" ] || fail "a program of the check still runs: $(echo $running)"

# --- what was written, and where --------------------------------------------
[ "$(stat -c '%F %a %u' "$private")" = "directory 700 $uid" ] ||
  fail "the private temporary folder is $(stat -c '%F %a %u' "$private")"
for name in more.txt Contributor.txt update.ini; do
  [ -f "$private/$name" ] || fail "$name is not in the private temporary folder"
done
grep -q 'Version=2016.1' "$private/update.ini" || fail "the private update.ini is not the downloaded one"
tr -d '\r' < "$home/.config/Velmont/Browser.dat" | grep -qx '/usr/bin/installed-check-browser --new-window' ||
  fail "the browser is not in ~/.config/Velmont/Browser.dat"
grep -qF "(S:'XER';L:'Extended Entry Record')," "$home/.local/share/termora/New.txt" ||
  fail "the entry is not in ~/.local/share/termora/New.txt"
say "the user's files: ~/.config/Velmont/{registry.ini,Browser.dat}, ~/.local/share/termora/New.txt,"
say "  and $(ls "$private" | tr '\n' ' ')in the private folder ~/.cache/termora/temporary (mode 700)"

snapshot_prefix > "$work/prefix.after"
diff "$work/prefix.before" "$work/prefix.after" > "$work/prefix.diff" || {
  cat "$work/prefix.diff"
  fail "something was written into the prefix"
}
say "nothing was written into the prefix"

snapshot_planted > "$work/planted.after"
diff "$work/planted.before" "$work/planted.after" > "$work/planted.diff" || {
  cat "$work/planted.diff"
  fail "the planted files were read or changed"
}
sha256sum --check --quiet "$work/planted.sums" || fail "the planted files were changed"
[ -z "$(ls -A "$shared/termora-$uid")" ] || fail "Termora wrote into the folder planted in the shared temporary folder"
if [ "$atime_tracked" = yes ]; then
  say "the planted files were neither read nor changed (contents, times including the access time, owner)"
else
  say "the planted files were not changed and not shown; this file system does not record reads"
fi
say "PASSED"
