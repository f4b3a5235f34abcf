"""Evidence for the order of a key's meanings, counted in real text.

For each meaning of a key these counts are made over the passages of the
corpus (corpus.py):
  near:     passages in which the meaning's words stand within WINDOW words
            of the key ("the Transmission Control Protocol (TCP)", "TCP, the
            Transmission Control Protocol"), counted only in the texts that
            are no source of the meanings;
  anywhere: passages that hold the meaning's words at all;
  recent:   of those, the passages of the texts that are no source (recent
            documentation rather than the old word lists);
  packages: how many of the texts that are no source hold the key and the
            meaning's words in one passage: a text that only says "at the
            moment" or "device mapper" tells nothing of what ATM or DM
            stand for, and one text repeating a phrase weighs less than use
            across projects.
A meaning of one word counts for near and packages only where the text
defines the key so, "identity (ID)" or "ID (identity)".
Words are compared in lower case, a plural "s" dropped, so "Application
Programming Interfaces (APIs)" counts for API, "application programming
interface". The counts are kept in data/acronym_evidence.tsv, one line per
key and meaning that has any:
"KEY<TAB>LIKENESS<TAB>NEAR<TAB>ANYWHERE<TAB>RECENT<TAB>PACKAGES", the
key as the dictionary spells it, without its case suffix. The key is
matched in its own letter case (a plural "s" allowed), so that "IT" is not
found in every "it".
"""
import re

from .text import likeness, singular

WINDOW = 10


def _definition_beside(kwords, word):
    """The pattern of a passage that gives a meaning of one word as a
    definition of the key: "identity (ID)" or "ID (identity)". Such a word
    stands near its key in much text that does not spell the key out ("the
    user ID ... the identity service", "pk_identity = $<ID_active>$")."""
    key = r"\W+".join(map(re.escape, kwords)) + "s?"
    word = "(?i:%ss?)" % re.escape(word)
    return re.compile(r"\b%s\s*\(\s*%s\s*\)|\b%s\s*\(\s*%s\s*\)" % (word, key, key, word))


_TOKEN = re.compile(r"[^\W_]+")


def words(text):
    """The words of a text as they are compared: lower case, singular."""
    return [singular(w.lower()) for w in _TOKEN.findall(text)]


def key_words(key):
    """A key's words: "TCP/IP" -> ["TCP", "IP"]."""
    return _TOKEN.findall(key)


class Counter:
    """Counts near and anywhere for a set of (key, meaning) pairs."""

    def __init__(self, pairs):
        # A trie over the meanings' words; a node's "" entry lists the
        # indexes of the phrases that end there.
        self.phrases = []  # (key words, phrase words)
        self._trie = {}
        index = {}
        for key, meaning in pairs:
            phrase = tuple(words(likeness(meaning)))
            kwords = tuple(key_words(key))
            if not phrase or not kwords or (kwords, phrase) in index:
                continue
            index[kwords, phrase] = len(self.phrases)
            self.phrases.append((kwords, phrase))
            node = self._trie
            for word in phrase:
                node = node.setdefault(word, {})
            node.setdefault("", []).append(index[kwords, phrase])
        self._index = index
        self.near = [0] * len(self.phrases)
        self.anywhere = [0] * len(self.phrases)
        self.recent = [0] * len(self.phrases)
        self.packages = [set() for _ in self.phrases]
        self._definitions = {}  # phrase index -> _definition_beside, made when first needed

    def count(self, passage, package=None):
        """Count one passage of the named package, a text that is no source
        of the meanings; package=None (a text that is a source) counts only
        its anywhere."""
        raw = _TOKEN.findall(passage)
        tokens = [singular(w.lower()) for w in raw]
        found = {}  # phrase index -> [(start, end), ...]
        for start in range(len(tokens)):
            node = self._trie.get(tokens[start])
            end = start + 1
            while node is not None:
                for i in node.get("", ()):
                    found.setdefault(i, []).append((start, end))
                if end == len(tokens):
                    break
                node = node.get(tokens[end])
                end += 1
        present = set(raw)
        for i, spans in found.items():
            self.anywhere[i] += 1
            if package is None:
                continue
            self.recent[i] += 1
            kwords, phrase = self.phrases[i]
            if not (kwords[0] in present or kwords[-1] + "s" in present):
                continue
            if len(phrase) == 1:
                if i not in self._definitions:
                    self._definitions[i] = _definition_beside(kwords, phrase[0])
                used = near = self._definitions[i].search(passage) is not None
            else:
                used = any(_key_near(raw, kwords, s, e, len(raw)) for s, e in spans)
                near = used and any(_key_near(raw, kwords, s, e) for s, e in spans)
            if used:
                self.packages[i].add(package)
            self.near[i] += near

    def counts(self, key, meaning):
        """(near, anywhere, recent, packages) of one pair."""
        i = self._index.get((tuple(key_words(key)), tuple(words(likeness(meaning)))))
        if i is None:
            return (0, 0, 0, 0)
        return (self.near[i], self.anywhere[i], self.recent[i], len(self.packages[i]))


def _key_near(raw, kwords, start, end, window=WINDOW):
    """Whether the key's words stand in raw outside the phrase's span
    [start, end) and within window words of it; a plural "s" is allowed."""
    n = len(kwords)
    low, high = max(0, start - window - n + 1), min(len(raw), end + window)
    for at in range(low, high - n + 1):
        if start - n < at < end:
            continue
        if all(raw[at + j] == kwords[j] for j in range(n - 1)) and \
                raw[at + n - 1] in (kwords[-1], kwords[-1] + "s"):
            return True
    return False
