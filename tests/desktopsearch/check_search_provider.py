#!/usr/bin/python3
"""The installed search provider as the desktop uses it: on a session bus of
its own (dbus-run-session) that starts the service from its installed D-Bus
service file, GNOME Shell's and KRunner's interfaces are called through Gio,
the library GNOME Shell calls them with, at the bus name and object paths
that the installed search provider file and KRunner plugin file name.

The installed prefix is copied and its termora replaced by a stand-in that
records its arguments, so that opening a result starts no window. The
user's own entries live in a private XDG_DATA_HOME.

Usage: check_search_provider.py PREFIX
(Debian's python3 on purpose: Gio's bindings, python3-gi, are installed for it.)"""

import configparser
import json
import os
import pathlib
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import session_bus  # noqa: E402

PROVIDER = "libexec/termora-search-provider"
GNOME = "org.gnome.Shell.SearchProvider2"
KRUNNER = "org.kde.krunner1"
IDLE_SECONDS = 2
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return predicate()


# --- outside the bus: the copied prefix, the stand-in, the bus's configuration


def prepare(prefix, work):
    copy = work / "prefix"
    shutil.copytree(prefix, copy, symlinks=True)
    calls = work / "termora-calls"
    stand_in = copy / "bin/termora"
    stand_in.unlink()
    stand_in.write_text(
        "#!/usr/bin/python3\nimport json, sys\n"
        f"with open({str(calls)!r}, 'a') as out:\n"
        "    out.write(json.dumps(sys.argv[1:]) + '\\n')\n")
    stand_in.chmod(0o755)

    services = list((copy / "share/dbus-1/services").glob("*.service"))
    check(len(services) == 1, f"one D-Bus service file is installed: {services}")
    service = services[0]
    text = service.read_text()
    exec_line = f"Exec={prefix}/{PROVIDER}"
    check(exec_line in text.splitlines(), f"the service file starts the installed program ({exec_line}): {text}")
    # The copy's own program, ending soon after its last call.
    service.write_text(text.replace(exec_line, f"Exec={copy}/{PROVIDER} --idle-exit {IDLE_SECONDS}"))

    session_bus.write_config(work / "session.conf", work, service.parent)
    dictionaries = work / "data/termora/dictionaries"
    dictionaries.mkdir(parents=True)
    (dictionaries / "mine.tsv").write_text("ZZQX\tZed\u2019s Queue\n", encoding="utf-8")
    return copy


def outer(prefix):
    prefix = pathlib.Path(prefix).resolve()
    work = pathlib.Path(tempfile.mkdtemp(prefix="termora-search-provider-check."))
    try:
        copy = prepare(prefix, work)
        env = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "HOME": str(work / "home"),
               "XDG_DATA_HOME": str(work / "data"), "XDG_CONFIG_HOME": str(work / "config"),
               "XDG_CACHE_HOME": str(work / "cache"), "XDG_RUNTIME_DIR": str(work / "run"), "TMPDIR": str(work)}
        env.update({name: os.environ[name] for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS") if name in os.environ})
        for folder in ("home", "config", "cache", "run"):
            (work / folder).mkdir(mode=0o700)
        inner = subprocess.run(
            ["dbus-run-session", f"--config-file={work / 'session.conf'}", "--", sys.executable,
             os.path.abspath(__file__), "--inner", str(work), str(prefix)],
            env=env, timeout=300, stderr=subprocess.PIPE, text=True, errors="replace")
        # The service's own messages reach the bus's error output.
        sys.stderr.write(inner.stderr)
        check(inner.returncode == 0, f"the calls on the bus ended with {inner.returncode}")
        check("Sanitizer" not in inner.stderr and "runtime error:" not in inner.stderr,
              "the search provider reported a sanitizer error (above)")
        # With the bus gone, the service has nobody to answer: it ends.
        program = str(copy / PROVIDER)
        left = wait_for(lambda: not running(program), 10)
        check(left, f"the search provider still runs after the session ended: {running(program)}")
    finally:
        for pid in running(str(work / "prefix" / PROVIDER)):
            os.kill(pid, 9)
        shutil.rmtree(work, ignore_errors=True)


def running(program):
    pids = []
    for exe in pathlib.Path("/proc").glob("[0-9]*/exe"):
        try:
            if os.readlink(exe) == program:
                pids.append(int(exe.parent.name))
        except OSError:
            pass
    return pids


# --- on the bus: the calls the desktop makes


def inner(work, prefix):
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    work = pathlib.Path(work)
    copy = work / "prefix"
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(name, path, interface, method, signature, args, reply):
        """The reply's one value (None for a reply of none); a hang fails it."""
        result = bus.call_sync(name, path, interface, method,
                               GLib.Variant(signature, args) if signature else None,
                               GLib.VariantType.new(reply), Gio.DBusCallFlags.NONE, 20000, None).unpack()
        return result[0] if result else None

    def error_of(name, path, interface, method, signature, args):
        try:
            call(name, path, interface, method, signature, args, "()")
        except GLib.Error as error:
            return Gio.DBusError.get_remote_error(error) or error.message
        return None

    def bus_call(method, signature, args, reply):
        return call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, signature,
                    args, reply)

    # What the desktop reads to find the service.
    ini = configparser.ConfigParser()
    ini.optionxform = str
    ini_files = list((copy / "share/gnome-shell/search-providers").glob("*.ini"))
    check(len(ini_files) == 1, f"one GNOME Shell search provider file: {ini_files}")
    ini.read(ini_files[0])
    provider = ini["Shell Search Provider"]
    name, gnome_path = provider["BusName"], provider["ObjectPath"]
    check(provider["Version"] == "2", "the search provider file asks for version 2 of the interface")
    check((copy / "share/applications" / provider["DesktopId"]).is_file(),
          f"the search provider's DesktopId {provider['DesktopId']} is the installed desktop entry")
    runner = configparser.ConfigParser(interpolation=None)
    runner.optionxform = str
    runner_files = list((copy / "share/krunner/dbusplugins").glob("*.desktop"))
    check(len(runner_files) == 1, f"one KRunner plugin file: {runner_files}")
    runner.read(runner_files[0])
    entry = runner["Desktop Entry"]
    check(entry["X-Plasma-API"] == "DBus", "the KRunner plugin is a D-Bus runner")
    check(entry["X-Plasma-DBusRunner-Service"] == name, "KRunner calls the same bus name as GNOME Shell")
    krunner_path = entry["X-Plasma-DBusRunner-Path"]

    def gnome(method, signature, args, reply):
        return call(name, gnome_path, GNOME, method, signature, args, reply)

    def krunner(method, signature, args, reply):
        return call(name, krunner_path, KRUNNER, method, signature, args, reply)

    def owner_pid():
        # One question: with two, the service could end between them.
        try:
            return bus_call("GetConnectionUnixProcessID", "(s)", (name,), "(u)")
        except GLib.Error as error:
            if Gio.DBusError.get_remote_error(error) == "org.freedesktop.DBus.Error.NameHasNoOwner":
                return None
            raise

    calls_file = work / "termora-calls"

    def termora_calls():
        if not calls_file.exists():
            return []
        return [json.loads(line) for line in calls_file.read_text().splitlines()]

    def started_with(expected, what):
        before = len(started_with.seen)
        got = wait_for(lambda: termora_calls()[before:], 5)
        started_with.seen = termora_calls()
        check(got == [expected], f"{what}: termora started with {got}, not {[expected]}")
    started_with.seen = []

    # Activation: nothing runs until the first search asks.
    check(owner_pid() is None, "the search provider runs before anything asked for it")
    keys = gnome("GetInitialResultSet", "(as)", (["ram"],), "(as)")
    check(keys[:1] == ["RAM"], f"ram: the first result is RAM, not {keys[:1]}")
    first_pid = owner_pid()
    check(first_pid is not None and os.readlink(f"/proc/{first_pid}/exe") == str(copy / PROVIDER),
          "the bus started the installed program from its service file")

    # The result sets for the words typed: at most a handful, each holding them.
    lookup = subprocess.run([str(pathlib.Path(prefix) / "bin/termora-lookup"), "--json", "ram"],
                            capture_output=True, text=True, check=True).stdout
    ram_meanings = next(json.loads(line)["meanings"] for line in lookup.splitlines()
                        if json.loads(line)["key"] == "RAM")
    result_cases = [
        (["ram"], lambda keys: keys[0] == "RAM" and all("ram" in key.lower() for key in keys)),
        (["RAM"], lambda keys: keys[0] == "RAM"),
        (["qqqqzzzz"], lambda keys: keys == []),
        ([], lambda keys: keys == []),
        ([""], lambda keys: keys == []),
        (["a"] * 10000, lambda keys: keys == []),
        (["x" * 1_000_000], lambda keys: keys == []),
        (["\u65e5\u672c"], lambda keys: keys == []),  # no character of the dictionary's code page
        (["zzq"], lambda keys: keys == ["ZZQX"]),  # the user's own entry
    ]
    for terms, expected in result_cases:
        shown = f"{terms[:3]}{'...' if len(terms) > 3 else ''} ({len(terms)} terms)"
        for method, signature, args in (("GetInitialResultSet", "(as)", (terms,)),
                                        ("GetSubsearchResultSet", "(asas)", (["RAM", "RAMP"] * 5000, terms))):
            keys = gnome(method, signature, args, "(as)")
            check(len(keys) <= 5 and expected(keys), f"{method} {shown}: {keys}")
        matches = krunner("Match", "(s)", (" ".join(terms),), "(a(sssida{sv}))")
        check(expected([match[0] for match in matches]), f"Match {shown}: {[match[0] for match in matches]}")

    # What each result shows.
    metas = gnome("GetResultMetas", "(as)", (["RAM", "ZZQX", "NO SUCH KEY"],), "(aa{sv})")
    check([meta["id"] for meta in metas] == ["RAM", "ZZQX"], f"the results shown: {metas}")
    ram, mine = metas
    check(ram["name"] == "RAM" and ram["description"].startswith(ram_meanings[0].split(";")[0][:60]),
          f"RAM's description begins with its first meaning {ram_meanings[0]!r}: {ram['description']!r}")
    check(mine == {"id": "ZZQX", "name": "ZZQX", "description": "Zed\u2019s Queue"}, f"the user's entry: {mine}")
    many = gnome("GetResultMetas", "(as)", (["RAM"] * 10000,), "(aa{sv})")
    check(0 < len(many) <= 100, f"10 000 identifiers get a bounded answer, not {len(many)} results")

    matches = krunner("Match", "(s)", ("ram",), "(a(sssida{sv}))")
    first = matches[0]
    check(first[:5] == ("RAM", "RAM", "termora", 100, 1.0) and first[5]["subtext"] == ram["description"],
          f"KRunner's first match for ram: {first}")
    check(all(match[3] == 30 and match[4] < 1 for match in matches[1:]), f"the other matches: {matches[1:]}")
    check(krunner("Actions", None, None, "(a(sss))") == [], "KRunner's actions")

    # The bus refuses a message that is not valid UTF-8 and drops its sender;
    # the service never sees it and goes on answering.
    check(sender_dropped_for_invalid_utf8(name, gnome_path), "the bus did not drop a sender of invalid UTF-8")
    check(gnome("GetInitialResultSet", "(as)", (["ram"],), "(as)")[:1] == ["RAM"],
          "the service answers after a sender of invalid UTF-8 was dropped")

    # Opening a result, or the words typed, in Termora.
    gnome("ActivateResult", "(sasu)", ("RAM", ["ram"], 0), "()")
    started_with(["--", "RAM"], "ActivateResult RAM")
    gnome("LaunchSearch", "(asu)", (["teller", "machine"], 0), "()")
    started_with(["--", "teller machine"], "LaunchSearch teller machine")
    gnome("LaunchSearch", "(asu)", (["a"] * 10000, 0), "()")
    started_with([], "LaunchSearch of 10 000 terms (the window only)")
    krunner("Run", "(ss)", ("ZZQX", ""), "()")
    started_with(["--", "ZZQX"], "Run ZZQX")
    refusals = [
        (gnome_path, GNOME, "ActivateResult", "(sasu)", ("NO SUCH KEY", [], 0)),
        (krunner_path, KRUNNER, "Run", "(ss)", ("NO SUCH KEY", "")),
        (krunner_path, KRUNNER, "Run", "(ss)", ("RAM", "no-such-action")),
    ]
    for path, interface, method, signature, args in refusals:
        error = error_of(name, path, interface, method, signature, args)
        check(error == "org.freedesktop.DBus.Error.InvalidArgs", f"{method}{args}: {error}")
    time.sleep(0.5)
    check(termora_calls() == started_with.seen, f"a refused call started termora: {termora_calls()}")

    # An entry the user adds is found by the next searches, without a restart.
    (work / "data/termora/dictionaries/later.tsv").write_text("ZZQY\tZed Why\n")
    found = wait_for(lambda: gnome("GetInitialResultSet", "(as)", (["zzqy"],), "(as)") == ["ZZQY"], 5)
    check(found, "the entry added while the service runs is not found")
    check(owner_pid() == first_pid, "the service was started again while in use")

    # Idle, it ends; the next search starts it again.
    check(wait_for(lambda: owner_pid() is None, 10 + IDLE_SECONDS), "the idle service did not end")
    check(gnome("GetInitialResultSet", "(as)", (["ram"],), "(as)")[:1] == ["RAM"],
          "the service started again answers")
    check(owner_pid() not in (None, first_pid), "the next search did not start a new service")

    # A Termora that cannot be started is an error, not silence.
    (copy / "bin/termora").unlink()
    error = error_of(name, gnome_path, GNOME, "ActivateResult", "(sasu)", ("RAM", [], 0))
    check(error == "org.freedesktop.DBus.Error.Failed", f"ActivateResult without termora: {error}")


def sender_dropped_for_invalid_utf8(name, path):
    """Sends GetInitialResultSet with the bytes FF FE in a term, written by
    hand (every D-Bus library refuses to send it); True when the bus closes
    the connection instead of delivering it."""
    address = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    fields = dict(part.split("=", 1) for part in address.split(":", 1)[1].split(","))
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.settimeout(10)
    connection.connect(fields["path"] if "path" in fields else "\0" + fields["abstract"])
    connection.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
    if not connection.recv(4096).startswith(b"OK "):
        return False
    connection.sendall(b"BEGIN\r\n")
    connection.sendall(message(1, "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", "org.freedesktop.DBus",
                               "", b""))
    connection.sendall(message(2, path, GNOME, "GetInitialResultSet", name, "as", string_array([b"ram\xff\xfe"])))
    try:
        while connection.recv(4096):
            pass
    except socket.timeout:
        return False
    return True


def padded(data, alignment):
    return data + b"\0" * (-len(data) % alignment)


def string_array(items):
    data = b""
    for item in items:
        data = padded(data, 4) + struct.pack("<I", len(item)) + item + b"\0"
    return struct.pack("<I", len(data)) + data


def message(serial, path, interface, member, destination, signature, body):
    """A method call in D-Bus's little-endian wire format."""
    fields = b""
    for code, kind, value in ((1, "o", path), (2, "s", interface), (3, "s", member), (6, "s", destination),
                              (8, "g", signature)):
        if not value:
            continue
        fields = padded(fields, 8) + bytes([code, 1]) + kind.encode() + b"\0"
        encoded = value.encode()
        if kind == "g":
            fields += bytes([len(encoded)]) + encoded + b"\0"
        else:
            fields = padded(fields, 4) + struct.pack("<I", len(encoded)) + encoded + b"\0"
    header = b"l\x01\x00\x01" + struct.pack("<III", len(body), serial, len(fields)) + fields
    return padded(header, 8) + body


if __name__ == "__main__":
    if sys.argv[1] == "--inner":
        inner(sys.argv[2], sys.argv[3])
    else:
        outer(sys.argv[1])
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print("search provider checks passed" if sys.argv[1] != "--inner" else "calls on the bus passed")
