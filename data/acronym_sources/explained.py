"""Definitions that licensed documentation gives in its own text ("a large
language model (LLM)"), found by Termora's Explain rules
(`termora-lookup --no-user --explain FILE --format definitions`: one
"SHORT<TAB>LONG<TAB>LINE" line per definition found in FILE).

The documentation is that of the Debian 12 packages in PACKAGES, the
documentation whose text weighs the order of meanings (corpus.py), each
pinned by version; the Linux kernel's and Python's documentation stay out,
kept for an independent check of the rules. Each package's text (its
passages, as corpus.py reads them) is written to a file and explained on
its own; a definition is kept when at least two packages give it (the same
short form and the same long form, letter case aside), so that one
author's coinage or a misreading of one text does not become a meaning.
"""
import os
import subprocess
import tempfile

from .corpus import TEXTS
from .text import clean, likeness

NAME = "Explained documentation"
MIN_PACKAGES = 2

# The documentation the evidence counts (corpus.py), the dictionaries left
# out: they are sources already.
PACKAGES = [text for text in TEXTS if text.independent]


def definitions(command, path):
    """The (short, long) pairs the command finds in one text file."""
    result = subprocess.run([command, "--no-user", "--explain", path, "--format", "definitions"],
                            capture_output=True, text=True)
    # Exit status 1: the text uses no abbreviation.
    if result.returncode not in (0, 1):
        raise RuntimeError("%s could not explain %s: %s" % (command, path, result.stderr.strip()))
    for line in result.stdout.splitlines():
        fields = line.split("\t")
        if len(fields) >= 2 and fields[0].strip() and fields[1].strip():
            yield clean(fields[0]), clean(fields[1])


def agreed(found_by_package, least=MIN_PACKAGES):
    """The pairs that at least `least` packages give, each in the spelling
    of the first package that gives it, in that package's order."""
    packages = {}
    first = {}
    for package, pairs in found_by_package:
        for short, long_form in pairs:
            same = (short.lower(), likeness(long_form))
            packages.setdefault(same, set()).add(package)
            first.setdefault(same, (short, long_form))
    return [pair for same, pair in first.items() if len(packages[same]) >= least]


def pairs(command):
    """The agreed definitions over every package, explained by command."""
    found = []
    with tempfile.TemporaryDirectory() as folder:
        for text in PACKAGES:
            path = os.path.join(folder, text.PACKAGE + ".txt")
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(passage + "\n\n" for passage in text.passages())
            found.append((text.PACKAGE, list(definitions(command, path))))
    return agreed(found)


class Source:
    """The explained documentation as a reader of make_acronyms.py."""

    NAME = NAME

    def __init__(self, command):
        self.command = command

    def pairs(self):
        return pairs(self.command)
