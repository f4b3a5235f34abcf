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
    (pyatspi.ROLE_PUSH_BUTTON, "All lengths"), (pyatspi.ROLE_PUSH_BUTTON, "Length 1"),
    (pyatspi.ROLE_PUSH_BUTTON, "Length 19"), (pyatspi.ROLE_CHECK_BOX, "Acronym Search (OL)"),
]

# Every other page the navigation bar brings, with controls it must show
# by role and name.
PAGES = [
    ("Acronym Search (OL)", []), ("Country Code", [(pyatspi.ROLE_TABLE, "Country Code")]),
    ("Currency Code", [(pyatspi.ROLE_TABLE, "Currency Code")]), ("File Extension", []),
    ("EXTRAS", [(pyatspi.ROLE_PAGE_TAB, "CryptoCurrency Code")]), ("Support Us!", []),
    ("MORE Software", [(pyatspi.ROLE_TABLE, "More Software")]),
]
# The tabs the EXTRAS strip shows, and nothing else of the pages behind it;
# no other page shows the main window's tabs.
EXTRAS_TABS = ["CryptoCurrency Code", "Facebook Emoticons", "URL Shortener & Expander"]
MAIN_TABS = EXTRAS_TABS + ["Termora", "Acronym Search (Online)", "Country Code", "Currency Code", "File Extension",
                           "Support Us!", "Contributor List", "More Software"]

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
    """Every control has a name, read as one line without blanks around it,
    and a button's name says more than a bare number."""
    for node in nodes:
        if node.getRole() not in CONTROL_ROLES:
            continue
        parent = node.parent
        place = "(in %s)" % (describe(parent) if parent else "-")
        if not node.name.strip():
            fail("%s: a %s without a name %s" % (where, node.getRoleName(), place))
        elif node.name != " ".join(node.name.split()):
            fail("%s: %s has line breaks or blanks in its name %s" % (where, describe(node), place))
        elif node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.isdigit():
            fail("%s: %s is named by a bare number %s" % (where, describe(node), place))


def expect_shown(nodes, expected, where):
    for role, name in expected:
        if not any(node.getRole() == role and node.name == name for node in nodes):
            fail("%s: no control of role %s named %r" % (where, role, name))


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
    # The main window is a frame named by its title, as a program's main
    # window is, not a filler.
    if window.getRole() != pyatspi.ROLE_FRAME or not window.name.startswith("Termora ["):
        fail("the main window reads as %s" % describe(window))
    nodes = list(shown(window))
    expect_named(nodes, "the dictionary page")
    expect_shown(nodes, EXPECTED, "the dictionary page")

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
    for caption, expected in PAGES:
        if not press(window, pyatspi.ROLE_CHECK_BOX, caption):
            continue
        page = list(shown(window))
        expect_named(page, "the page of %r" % caption)
        expect_shown(page, expected, "the page of %r" % caption)
        if caption != "EXTRAS":
            tabs = [node.name for node in page if node.getRole() == pyatspi.ROLE_PAGE_TAB and node.name in MAIN_TABS]
            if tabs:
                fail("the page of %r shows the main window's tabs %r" % (caption, tabs))
            continue
        tabs = [node.name for node in page if node.getRole() == pyatspi.ROLE_PAGE_TAB]
        if tabs != EXTRAS_TABS:
            fail("the EXTRAS strip shows the tabs %r" % tabs)
        if press(window, pyatspi.ROLE_PAGE_TAB, "URL Shortener & Expander"):
            url_page = list(shown(window))
            expect_named(url_page, "the URL page")
            expect_shown(url_page, [(pyatspi.ROLE_TEXT, "Long URL :"), (pyatspi.ROLE_TEXT, "Shortened URL :")],
                         "the URL page")


def press(window, role, name):
    """Carries out the control's first action, as a screen reader does; false
    when no control of that role and name is shown."""
    control = next((node for node in shown(window) if node.getRole() == role and node.name == name), None)
    if control is None:
        fail("no %s %r to press" % (role, name))
        return False
    control.queryAction().doAction(0)
    time.sleep(0.5)
    if role == pyatspi.ROLE_CHECK_BOX and not control.getState().contains(pyatspi.STATE_CHECKED):
        fail("%r is not down after its action" % name)
    return True


if __name__ == "__main__":
    sys.exit(main())
