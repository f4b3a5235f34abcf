#!/usr/bin/python3
"""The search provider's answer time as GNOME Shell sees it: whole D-Bus
round trips through Gio on a session bus of its own, which starts the
built termora-search-provider from the build tree's service file. Per key
press GNOME Shell asks for the result set, then for the results' metas;
each such pair is one round here, for the words "r", "ra", "ram", "a", "e"
and "network" in turn. Printed: the first call (the bus starting the
service, which loads the dictionary and the user's entries), the wall
time of a pair (median and 95th percentile) and the service's CPU time
per pair (from /proc, over all rounds); without the user's entries and
with a generated file of USER_LINES lines of them (make_user_entries).
Usage: bench/search_provider_round_trip.py [BUILD_DIR] [ROUNDS] [USER_LINES]
(Debian's python3 on purpose: Gio's bindings, python3-gi, are installed for it.)"""

import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests/common"))
import session_bus  # noqa: E402

WORDS = ["r", "ra", "ram", "a", "e", "network"]


def outer(build, rounds, user_lines):
    build = pathlib.Path(build).resolve()
    work = pathlib.Path(tempfile.mkdtemp(prefix="termora-provider-bench."))
    try:
        session_bus.write_config(work / "session.conf", work, build / "share/dbus-1/services")
        dictionaries = work / "user-data/termora/dictionaries"
        dictionaries.mkdir(parents=True)
        subprocess.run([str(build / "tools/make_user_entries"), str(user_lines), str(dictionaries / "generated.tsv")],
                       check=True)
        (work / "no-user-data").mkdir()
        print(f"termora-search-provider, {rounds} rounds of {len(WORDS)} key presses "
              "(GetInitialResultSet, then GetResultMetas of its results)")
        for data, what in (("no-user-data", "the built-in dictionary"),
                           ("user-data", f"with {user_lines} lines of the user's own")):
            env = dict(os.environ, XDG_DATA_HOME=str(work / data), HOME=str(work), TMPDIR=str(work))
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            print(f"{what}:", flush=True)
            subprocess.run(["dbus-run-session", f"--config-file={work / 'session.conf'}", "--", sys.executable,
                            os.path.abspath(__file__), "--inner", str(rounds)], env=env, check=True,
                           stderr=subprocess.DEVNULL)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def cpu_ms(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000.0 / os.sysconf("SC_CLK_TCK")


def inner(rounds):
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    name, path = "example.termora.Termora.SearchProvider", "/example/termora/Termora/SearchProvider"

    def call(method, signature, args, reply, destination=name, object_path=path,
             interface="org.gnome.Shell.SearchProvider2"):
        return bus.call_sync(destination, object_path, interface, method, GLib.Variant(signature, args),
                             GLib.VariantType.new(reply), Gio.DBusCallFlags.NONE, 20000, None).unpack()[0]

    started = time.perf_counter()
    call("GetInitialResultSet", "(as)", (["ram"],), "(as)")
    first = (time.perf_counter() - started) * 1000
    pid = call("GetConnectionUnixProcessID", "(s)", (name,), "(u)", "org.freedesktop.DBus", "/org/freedesktop/DBus",
               "org.freedesktop.DBus")
    pairs = []
    cpu_before = cpu_ms(pid)
    for _ in range(rounds):
        for word in WORDS:
            started = time.perf_counter()
            keys = call("GetInitialResultSet", "(as)", ([word],), "(as)")
            call("GetResultMetas", "(as)", (keys,), "(aa{sv})")
            pairs.append((time.perf_counter() - started) * 1000)
    cpu = (cpu_ms(pid) - cpu_before) / len(pairs)
    pairs.sort()
    print(f"  first call (the bus starts the service) {first:.1f} ms; a key press: "
          f"median {statistics.median(pairs):.3f} ms, 95th percentile {pairs[int(len(pairs) * 0.95)]:.3f} ms "
          f"wall, {cpu:.3f} ms CPU in the service")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--inner":
        inner(int(sys.argv[2]))
    else:
        root = pathlib.Path(__file__).resolve().parent.parent
        outer(sys.argv[1] if len(sys.argv) > 1 else root / "build", int(sys.argv[2]) if len(sys.argv) > 2 else 200,
              int(sys.argv[3]) if len(sys.argv) > 3 else 100000)
