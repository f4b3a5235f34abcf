"""The order of a key's meanings: the sense a reader most likely wants
first, decided by evidence that data/acronym_evidence.tsv shows.

English meanings come before German ones (Ding's "(German)" and "(German:
...)" glosses, the German names marked "(German)"); the jokes the sources
mark ("(humour)", "(joke)", "(backronym)") follow the real senses, and a
key's own meanings come before those it shows of a key spelt with other
signs (keys.py). Within each of these a meaning ranks higher
  1. the higher its weight: one point for each of the dictionary's sources
     that gives it, and one for each doubling of the passages of the
     independent texts (recent documentation rather than the old word
     lists) that spell the key out as it (NEAR: 1 passage, 2-3, 4-7, ...
     give 1, 2, 3, ... points), so that a sense that texts use outweighs
     one that only a list names;
  2. the more of those texts (packages) hold the key and its words in one
     passage (PACKAGES): of senses equal so far, the one current projects
     use; one text's stray passage never puts a sense before one that more
     of the lists agree on;
  3. the more passages of recent documentation hold its words (RECENT),
     counted in doublings: a sense found only in the old lists goes after
     one found in both;
  4. the more passages of all the texts hold its words (ANYWHERE), again
     counted in doublings;
  5. the earlier it arrived (the sources' order, then the order within its
     first source).
Every meaning is kept; only the order changes.
"""
from .text import is_german, is_joke, likeness


def magnitude(count):
    """0 for 0, then 1 for 1, 2 for 2-3, 3 for 4-7, ..."""
    return count.bit_length()


def weight(meaning):
    """Rule 1's points of a Meaning (records.py)."""
    return len(meaning.sources) + magnitude(meaning.evidence[0])


def rank(meaning, position):
    """Sort key of a Meaning: lower comes first. position is its place
    before ordering."""
    _, anywhere, recent, packages = meaning.evidence
    return (is_german(meaning.text), is_joke(meaning.text), meaning.linked, -weight(meaning), -packages,
            -magnitude(recent), -magnitude(anywhere), position)


def key_rank(meanings):
    """Sort key of the spellings of a key that differ only in letter case
    ("fd", "FD", "Fd"): the one whose first meaning ranks higher comes
    first, so that a German gloss never leads while another spelling has
    an English sense."""
    return min(rank(m, 0) for m in meanings)


def ordered(meanings):
    """The Meanings in the order of rank()."""
    return [m for _, m in sorted(((rank(m, i), m) for i, m in enumerate(meanings)),
                                 key=lambda pair: pair[0])]


class Evidence:
    """The counts of data/acronym_evidence.tsv by key and likeness."""

    HEADER = "KEY\tLIKENESS\tNEAR\tANYWHERE\tRECENT\tPACKAGES\n"

    def __init__(self, lines):
        """lines: the header line, then one line per key and meaning."""
        self._counts = {}
        lines = iter(lines)
        if next(lines, None) != self.HEADER:
            raise ValueError("acronym_evidence.tsv does not open with %r" % self.HEADER)
        for line in lines:
            key, like, *counts = line.rstrip("\n").split("\t")
            self._counts[key, like] = tuple(map(int, counts))

    @classmethod
    def load(cls, path):
        with open(path, encoding="utf-8") as f:
            return cls(f)

    def of(self, key, meaning_text):
        return self._counts.get((key, likeness(meaning_text)), (0, 0, 0, 0))
