"""The committed dictionary against the corrections list and the README,
and the faults of its sources that the converter removes."""
import os
import re
import unittest

from acronym_sources.corrections import Corrections
from acronym_sources.keys import sign_free, without_spelling
from acronym_sources.text import compact, is_german, is_joke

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
            by_key.setdefault(sign_free(without_suffix(key)).lower(), []).extend(meanings)
        for c in Corrections.load().all:
            with self.subTest(key=c.key, wrong=c.wrong):
                # The key may be spelt as its meaning names it, a plural key
                # is folded into its singular.
                key = sign_free(c.key).lower()
                meanings = by_key.get(key, []) + by_key.get(key[:-1], [])
                # A corrected meaning may have joined one spelt in other letter case.
                self.assertTrue(any(c.right.lower() in m.lower() for m in meanings), meanings)
                self.assertFalse(any(c.pattern.search(m) for m in meanings), meanings)


def without_suffix(key):
    return re.sub(r" \[\d\]$", "", key)


class Faults(unittest.TestCase):
    """What the sources hold and the dictionary must not."""

    @classmethod
    def setUpClass(cls):
        cls.dictionary = records(os.path.join(DATA, "acronyms.txt"))

    def meanings_of(self, key):
        """The meanings of a key in all its spellings that differ only in
        their case suffix."""
        return [m for k, meanings in self.dictionary.items() if without_suffix(k) == key for m in meanings]

    def test_no_placeholder_nor_brace_list(self):
        for key, meanings in self.dictionary.items():
            for meaning in meanings:
                self.assertNotIn("???", meaning, key)
                self.assertIsNone(re.search(r"\{[^{}]*,[^{}]*\}", meaning), key)
        self.assertNotIn("CMSS", self.dictionary)  # its only meaning was "???"
        self.assertIn("automated teller machine", self.meanings_of("ATM"))
        self.assertIn("automatic teller machine", [m.lower() for m in self.meanings_of("ATM")])

    def test_no_key_keeps_a_sentence_s_full_stop(self):
        stopped = [k for k in self.dictionary if re.fullmatch(r"[A-Z0-9]{2,}\.( \[\d\])?", k)]
        self.assertEqual(stopped, [])
        self.assertIn("monosodium glutamate", self.meanings_of("MSG"))

    def test_no_key_holds_meanings_spelt_apart(self):
        # A spelling named at the end ('..., "SATA-HAT"') is no other meaning.
        for key, meanings in self.dictionary.items():
            compacted = [compact(without_spelling(m)) for m in meanings if compact(without_spelling(m))]
            self.assertEqual(len(compacted), len(set(compacted)), (key, meanings))

    def test_plural_keys_are_folded_into_their_singular(self):
        keys = set(self.dictionary)
        beside = [k for k in keys if re.fullmatch(r"[A-Z0-9]*[A-Z][A-Z0-9]*s", k) and k[:-1] in keys]
        self.assertEqual(beside, [])
        self.assertNotIn("LANs", keys)
        self.assertIn("Local Area Network (LAN)", self.meanings_of("LAN"))

    def test_keys_spelt_with_other_signs_share_their_meanings(self):
        groups = {}
        for key in self.dictionary:
            groups.setdefault(sign_free(key), []).append(key)
        # Keys with a case suffix share theirs with the other spellings too.
        for group in (g for g in groups.values() if len(g) > 1 and g == list(map(without_suffix, g))):
            shared = [set(compact(m) for m in self.dictionary[k]) for k in group]
            self.assertTrue(all(s == shared[0] for s in shared), group)
        self.assertEqual(set(map(compact, self.meanings_of("IO"))), set(map(compact, self.meanings_of("I/O"))))

    def test_labels_of_register_and_jokes(self):
        cases = [("RTFM", "Read The Fucking Manual (vulgar)"), ("STFU", "Shut The Fuck Up (slang, Usenet, IRC) (vulgar)"),
                 ("CHAD", "Card Hole Aggregate Debris (backronym)")]
        for key, meaning in cases:
            with self.subTest(key=key):
                self.assertIn(meaning, self.meanings_of(key))
        for key, meanings in self.dictionary.items():
            jokes = [is_joke(m) for m in meanings if not is_german(m)]
            self.assertEqual(jokes, sorted(jokes), key)  # the real senses first

    def test_german_marks(self):
        for key, meanings in self.dictionary.items():
            for meaning in meanings:
                match = re.fullmatch(r"(.*) \(German: (.*)\)", meaning)
                self.assertFalse(match and match.group(1).lower() == match.group(2).lower(), meaning)
        self.assertIn("Uruguay", self.meanings_of("UY"))
        self.assertIn("Virtuelle Realitaet (German)", self.meanings_of("VR"))
        self.assertIn("Strategische InformationsPlanung (IM) (German)", self.meanings_of("SIP"))
        # English, and the key's own spelling taken from the end of the meaning
        self.assertEqual(["Load-Reduced-DIMM (DIMM, IC)"], self.meanings_of("LR-DIMM"))
        # A German gloss never leads the spellings of a key that has an English sense.
        groups = {}
        for key in self.dictionary:
            groups.setdefault(without_suffix(key).lower(), []).append(key)
        for group in groups.values():
            english = [k for k in group if not is_german(self.dictionary[k][0])]
            if english and len(group) > 1:
                first = next(k for k in group if k.endswith(" [1]"))
                self.assertFalse(is_german(self.dictionary[first][0]), group)


class ReadmeFigures(unittest.TestCase):
    def test_the_readme_names_the_dictionary_s_counts(self):
        dictionary = records(os.path.join(DATA, "acronyms.txt"))
        meanings = sum(len(m) for m in dictionary.values())
        with open(os.path.join(DATA, "..", "README.md"), encoding="utf-8") as f:
            readme = f.read()
        self.assertIn("`data/acronyms.txt` (%d keys, %d meanings)" % (len(dictionary), meanings), readme)


if __name__ == "__main__":
    unittest.main()
