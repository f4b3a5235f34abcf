"""Labels of register from WordNet's usage domains (package wordnet-base):
a meaning that holds a word whose most common sense WordNet files under
obscenity or vulgarism is "(vulgar)"; one that WordNet gives only in
ethnic slurs and disparagements "(offensive)". Inflected words count as
their stem ("fucked", "fucking")."""
import re

from .text import tagged

NAME = "WordNet usage labels"
PACKAGE = "wordnet-base"
VERSION = "1:3.0-37"
WORDNET = "/usr/share/wordnet/"
PARTS = ("noun", "verb", "adj", "adv")
# The usage domains by their synset (noun offsets of WordNet 3.0).
DOMAINS = {"07124340": "vulgar",     # obscenity, smut, vulgarism, filth, dirty word
           "06718862": "offensive",  # ethnic slur
           "06717170": "offensive"}  # disparagement, depreciation, derogation
_WORD = re.compile(r"[^\W\d_]+")


def synset_labels(lines):
    """offset -> label of the synsets of one data file that a usage domain
    holds (their ";u" pointer)."""
    found = {}
    for line in lines:
        if line.startswith("  "):
            continue
        for offset, label in DOMAINS.items():
            if ";u %s n" % offset in line:
                found[line.split(" ", 1)[0]] = label
    return found


def word_senses(index_lines):
    """word -> [synset offset, ...] of one part of speech's index file."""
    found = {}
    for line in index_lines:
        if not line.startswith("  "):
            fields = line.split()
            found[fields[0].replace("_", " ")] = fields[-int(fields[2]):]
    return found


def load():
    """word -> label: "vulgar" for a word whose most common sense (the
    first in the index) is filed under obscenity or vulgarism ("fuck",
    "shit"); "offensive" for one that WordNet gives in slurs and
    disparagements only (not "Indian" nor "Jerry")."""
    labels, senses = {}, {}
    for part in PARTS:
        with open(WORDNET + "data." + part, encoding="utf-8") as f:
            labels.update(synset_labels(f))
        with open(WORDNET + "index." + part, encoding="utf-8") as f:
            for word, offsets in word_senses(f).items():
                senses.setdefault(word, []).append(offsets)
    found = {}
    for word, parts in senses.items():
        if any(labels.get(offsets[0]) == "vulgar" for offsets in parts):
            found[word] = "vulgar"
        elif all(labels.get(o) == "offensive" for offsets in parts for o in offsets):
            found[word] = "offensive"
    return found


def _stems(word):
    yield word
    for ending in ("ing", "ed", "er", "s"):
        if word.endswith(ending) and len(word) - len(ending) >= 3:
            yield word[:-len(ending)]


def labelled(meaning, words):
    """The meaning with the label of its words, if any ("vulgar" before
    "offensive" when both stand), unless its tags have it already."""
    labels = {words[s] for w in _WORD.findall(meaning.lower()) for s in _stems(w) if s in words}
    for label in ("vulgar", "offensive"):
        if label in labels and "(%s" % label not in meaning and ", %s" % label not in meaning:
            return tagged(meaning, label)
    return meaning
