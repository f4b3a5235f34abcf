"""The committed dictionary against the corrections list and the README."""
import os
import re
import unittest

from acronym_sources.corrections import Corrections

DATA = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def records(path):
    """KEY -> [meaning, ...] of a record file."""
    found = {}
    with open(path, encoding="cp1252", newline="") as f:
        for line in f:
            match = re.fullmatch(r"\(S:'(.*?)';L:'(.*)'\),\r\n", line)
            expansion = match.group(2).replace("\x02", "'")
            meanings = re.split(r" <\d+> ", expansion[4:]) if expansion.startswith("<1> ") else [expansion]
            found[match.group(1)] = meanings
    return found


class CommittedCorrections(unittest.TestCase):
    """The committed dictionary holds every correction made."""

    def test_each_corrected_text_is_in_the_dictionary(self):
        dictionary = records(os.path.join(DATA, "acronyms.txt"))
        by_key = {}
        for key, meanings in dictionary.items():
            by_key.setdefault(re.sub(r" \[\d\]$", "", key), []).extend(meanings)
        for c in Corrections.load().all:
            with self.subTest(key=c.key, wrong=c.wrong):
                meanings = by_key.get(c.key, [])
                # A corrected meaning may have joined one spelt in other letter case.
                self.assertTrue(any(c.right.lower() in m.lower() for m in meanings), meanings)
                self.assertFalse(any(c.pattern.search(m) for m in meanings), meanings)


class ReadmeFigures(unittest.TestCase):
    def test_the_readme_names_the_dictionary_s_counts(self):
        dictionary = records(os.path.join(DATA, "acronyms.txt"))
        meanings = sum(len(m) for m in dictionary.values())
        with open(os.path.join(DATA, "..", "README.md"), encoding="utf-8") as f:
            readme = f.read()
        self.assertIn("`data/acronyms.txt` (%d keys, %d meanings)" % (len(dictionary), meanings), readme)


if __name__ == "__main__":
    unittest.main()
