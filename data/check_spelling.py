#!/usr/bin/env python3
"""List the words of the dictionary's English meanings that Debian's
American English word list (wamerican) does not know and that are one edit
away from a word it knows: the candidates for acronym_corrections.tsv.

Technical words are allowed: a word the list does not know is no candidate
when it stands in the text of the recent documentation (corpus.py) or in
three meanings or more, or is written with inner capitals ("MicroSoft").
Each candidate is a line "SOURCE<TAB>KEY<TAB>WORD<TAB>SUGGESTION"; a
maintainer checks it and writes the real typos into the corrections list
with their reason.

Usage: check_spelling.py   (needs the pinned packages of make_acronyms.py)
"""
import collections
import re

import make_acronyms
from acronym_sources.corpus import TEXTS
from acronym_sources.corrections import Corrections
from acronym_sources.text import is_german
from acronym_sources.wordlist import words

_WORD = re.compile(r"[^\W\d_]+")
_LETTERS = "abcdefghijklmnopqrstuvwxyz"


def one_edit_away(word, known):
    """A known word one deletion, insertion, change or swap away, or None."""
    splits = [(word[:i], word[i:]) for i in range(len(word) + 1)]
    edits = [a + b[1:] for a, b in splits if b] + \
        [a + b[1] + b[0] + b[2:] for a, b in splits if len(b) > 1] + \
        [a + c + b[1:] for a, b in splits if b for c in _LETTERS] + \
        [a + c + b for a, b in splits for c in _LETTERS]
    return next((e for e in edits if e in known and e != word), None)


def main():
    known = words()
    dictionary, _ = make_acronyms.collect(Corrections.load())
    uses = collections.Counter()
    found = []
    for key, meanings in dictionary.meanings.items():
        for meaning in meanings:
            if is_german(meaning.text):
                continue
            for word in set(_WORD.findall(meaning.text)):
                uses[word.lower()] += 1
                found.append((meaning.sources[0], key, word))
    unknown = {w for w in uses if w not in known and len(w) >= 4 and uses[w] < 3}
    documented = set()
    for text in TEXTS:
        if text.independent:
            for passage in text.passages():
                documented.update(w.lower() for w in _WORD.findall(passage) if w.lower() in unknown)
    for source, key, word in sorted(set(found)):
        lower = word.lower()
        if lower in unknown and lower not in documented and not re.search(r"[a-z][A-Z]", word):
            suggestion = one_edit_away(lower, known)
            if suggestion:
                print("%s\t%s\t%s\t%s" % (source, key, word, suggestion))


if __name__ == "__main__":
    main()
