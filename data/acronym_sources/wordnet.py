"""WordNet 3.0, Princeton's lexical database of English (Debian package
wordnet-base, /usr/share/wordnet/data.*).

A synset lists the words of one sense. Where it holds a word in capitals
("ATM") beside words of several parts ("automatic_teller_machine") or
single words ("megabyte" beside "MB"), each such word that the capitals
abbreviate gives a pair.
"""
import re

from .abbreviation import looks_abbreviated

NAME = "WordNet"
PACKAGE = "wordnet-base"
VERSION = "1:3.0-37"
FILES = ["/usr/share/wordnet/data." + part for part in ("noun", "verb", "adj", "adv")]

_ADJECTIVE_MARK = re.compile(r"\((a|p|ip)\)$")


def synset_words(line):
    """The words of one synset line of a data file."""
    fields = line.split(" ")
    count = int(fields[3], 16)
    return [_ADJECTIVE_MARK.sub("", fields[4 + 2 * i]).replace("_", " ")
            for i in range(count)]


def _capitals(word):
    return " " not in word and any(c.isupper() for c in word) and \
        not any(c.islower() for c in word)


def _one_word_long_form(key, word):
    """A word of letters that is no other abbreviation nor the key's
    plural: "megabyte" for MB, "television" for TV; not "MSc" for MS,
    "ABCs" for ABC or "Calif." for CA."""
    return len(word) >= 4 and word.isalpha() and not looks_abbreviated(word) and \
        word.lower() != key.lower() + "s"


def pairs_of_synset(words):
    keys = [w for w in words if _capitals(w)]
    long_forms = [w for w in words if not _capitals(w)]
    for key in keys:
        for long_form in long_forms:
            if len(re.split(r"[ -]+", long_form)) > 1 or _one_word_long_form(key, long_form):
                yield key, long_form


def pairs():
    for path in FILES:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if not line.startswith("  "):
                    yield from pairs_of_synset(synset_words(line))
