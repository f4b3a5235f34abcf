"""Debian's list of American English words (package wamerican,
/usr/share/dict/american-english), for the readers that split run-together
names into words and for the spelling check."""
import functools

NAME = "American English word list"
PACKAGE = "wamerican"
VERSION = "2020.12.07-2"
FILE = "/usr/share/dict/american-english"


@functools.lru_cache(maxsize=None)
def words():
    """The words in lower case, possessives left out."""
    with open(FILE, encoding="utf-8") as f:
        return frozenset(w.strip().lower() for w in f if "'" not in w)


def split_words(name, known=None):
    """A run-together name split into the fewest listed words of three
    letters or more ("partspermillion" -> "parts per million"), or None:
    shorter pieces split most names somewhere ("can de la")."""
    known = known or words()
    best = [None] * (len(name) + 1)
    best[0] = []
    for end in range(1, len(name) + 1):
        for start in range(end):
            if best[start] is not None and name[start:end] in known and \
                    end - start >= 3 and \
                    (best[end] is None or len(best[start]) + 1 < len(best[end])):
                best[end] = best[start] + [name[start:end]]
    return " ".join(best[-1]) if best[-1] else None
