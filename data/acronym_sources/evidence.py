"""Evidence for the order of a key's meanings, counted in real text.

For each meaning of a key two counts are made over the passages of the
corpus (corpus.py):
  near:     passages in which the meaning's words stand within WINDOW words
            of the key ("the Transmission Control Protocol (TCP)", "TCP, the
            Transmission Control Protocol"), counted only in the texts that
            are no source of the meanings;
  anywhere: passages that hold the meaning's words at all;
  recent:   of those, the passages of the texts that are no source (recent
            documentation rather than the old word lists).
Words are compared in lower case, a plural "s" dropped, so "Application
Programming Interfaces (APIs)" counts for API, "application programming
interface". The counts are kept in data/acronym_evidence.tsv, one line per
key and meaning that has any: "KEY<TAB>LIKENESS<TAB>NEAR<TAB>ANYWHERE<TAB>RECENT", the
key as the dictionary spells it, without its case suffix. The key is
matched in its own letter case (a plural "s" allowed), so that "IT" is not
found in every "it".
"""
import re

from .text import likeness, singular

WINDOW = 10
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

    def count(self, passage, near=True):
        """Count one passage; near=False (a text that is a source) counts
        only its anywhere."""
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
        for i, spans in found.items():
            self.anywhere[i] += 1
            self.recent[i] += near
            kwords = self.phrases[i][0]
            if near and any(_key_near(raw, kwords, s, e) for s, e in spans):
                self.near[i] += 1

    def counts(self, key, meaning):
        """(near, anywhere, recent) of one pair."""
        i = self._index.get((tuple(key_words(key)), tuple(words(likeness(meaning)))))
        return (0, 0, 0) if i is None else (self.near[i], self.anywhere[i], self.recent[i])


def _key_near(raw, kwords, start, end):
    """Whether the key's words stand in raw outside the phrase's span
    [start, end) and within WINDOW words of it; a plural "s" is allowed."""
    n = len(kwords)
    low, high = max(0, start - WINDOW - n + 1), min(len(raw), end + WINDOW)
    for at in range(low, high - n + 1):
        if start - n < at < end:
            continue
        if all(raw[at + j] == kwords[j] for j in range(n - 1)) and \
                raw[at + n - 1] in (kwords[-1], kwords[-1] + "s"):
            return True
    return False
