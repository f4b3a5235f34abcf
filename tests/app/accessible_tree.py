"""The main window as a screen reader sees it, read through AT-SPI.

Started inside a session bus (dbus-run-session) with a display: starts
termora with accessibility on, then checks that every control shown has a
role and a name a person understands, types a term and presses "Search"
through the accessibility interfaces, as assistive tools do, and reads the
result list, the expansion text and the counter, whose change is announced.
Usage: accessible_tree.py TERMORA
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_IMAGE,
}

# Controls of the dictionary page and the frame, by role and name.
EXPECTED = [
    (pyatspi.ROLE_PUSH_BUTTON, "Visit Homepage"), (pyatspi.ROLE_PUSH_BUTTON, "About"),
    (pyatspi.ROLE_PUSH_BUTTON, "Update Checker"), (pyatspi.ROLE_PUSH_BUTTON, "Donate"),
    (pyatspi.ROLE_IMAGE, "Termora"), (pyatspi.ROLE_TEXT, "Acronym to Search :"),
    (pyatspi.ROLE_PUSH_BUTTON, "Search"), (pyatspi.ROLE_RADIO_BUTTON, "Exact"),
    (pyatspi.ROLE_SPIN_BUTTON, "Column Number :"), (pyatspi.ROLE_LIST, "Search Results"),
    (pyatspi.ROLE_TEXT, "Expansion :"), (pyatspi.ROLE_PUSH_BUTTON, "Copy to Clipboard"),
]

failures = []


def fail(message):
    failures.append(message)
    print("accessibility: FAILED: " + message, file=sys.stderr)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def shown(node):
    """The node and its descendants that are on the screen."""
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    yield node
    for child in children(node):
        yield from shown(child)


def find_application(timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Termora" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def expect_named(nodes, where):
    for node in nodes:
        if node.getRole() in CONTROL_ROLES and not node.name.strip():
            parent = node.parent
            fail("%s: a %s without a name (in %s)" % (where, node.getRoleName(), describe(parent) if parent else "-"))


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env, stdout=subprocess.DEVNULL)
    try:
        check(find_application(30))
    finally:
        program.terminate()
        program.wait(10)
    if failures:
        return 1
    print("accessibility: every control named, the results, the expansion and the counter read")
    return 0


def check(app):
    if app is None:
        fail("Termora did not appear on the accessibility bus")
        return
    window = next(children(app))
    nodes = list(shown(window))
    expect_named(nodes, "the dictionary page")
    for role, name in EXPECTED:
        if not any(node.getRole() == role and node.name == name for node in nodes):
            fail("no control of role %s named %r" % (role, name))

    def named(role, name):
        return next((node for node in shown(window) if node.getRole() == role and node.name == name), None)

    search_box = named(pyatspi.ROLE_TEXT, "Acronym to Search :")
    search_button = named(pyatspi.ROLE_PUSH_BUTTON, "Search")
    if search_box is None or search_button is None:
        return

    announced = []

    def on_name_changed(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
            announced.append(event.source.name)

    def search():
        search_box.queryEditableText().setTextContents("ATM")
        search_button.queryAction().doAction(0)
        return False

    loop = GLib.MainLoop()
    pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
    GLib.timeout_add(500, search)
    GLib.timeout_add(3500, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_name_changed, "object:property-change:accessible-name")

    results = named(pyatspi.ROLE_LIST, "Search Results")
    keys = [item.name for item in children(results)] if results else []
    if keys[:1] != ["ATM [1]"]:
        fail("the result list reads %r, not ATM first" % keys[:10])
    expansion = named(pyatspi.ROLE_TEXT, "Expansion :")
    text = expansion.queryText().getText(0, -1) if expansion else ""
    if "Automatic Teller Machine" not in text:
        fail("the expansion reads %r" % text[:200])
    counters = [node.name for node in shown(window)
                if node.getRole() == pyatspi.ROLE_LABEL and re.fullmatch(r"\[ 1 / \d+ \]", node.name)]
    if not counters:
        fail("no counter reads [ 1 / n ]")
    if not any(re.fullmatch(r"\[ 1 / \d+ \]", name) for name in announced):
        fail("the counter's change was not announced (names announced: %r)" % announced)

    # Every other page the navigation bar brings, pressed as a screen
    # reader's user presses it.
    for caption in ["Acronym \nSearch (OL)", "Country \nCode", "Currency \nCode", "File \nExtension", "EXTRAS",
                    "Support Us! "]:
        button = next((node for node in shown(window) if node.name == caption and node.queryAction().nActions), None)
        if button is None:
            fail("no navigation button %r" % caption)
            continue
        button.queryAction().doAction(0)
        time.sleep(0.5)
        if not button.getState().contains(pyatspi.STATE_CHECKED):
            fail("%r is not down after its action" % caption)
        page = list(shown(window))
        expect_named(page, "the page of %r" % caption)


if __name__ == "__main__":
    sys.exit(main())
