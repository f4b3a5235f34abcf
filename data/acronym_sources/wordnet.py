"""WordNet 3.0, Princeton's lexical database of English (Debian package
wordnet-base, /usr/share/wordnet/data.*).

A synset lists the words of one sense. Where it holds a word in capitals
("ATM"), or a short one shaped as an abbreviation ("mg", "DoD"), beside
words of several parts ("automatic_teller_machine") or single words
("megabyte" beside "MB", "milligram" beside "mg"), each such word that the
short one abbreviates gives a pair.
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


def _unit_or_title(word):
    """A short word shaped as an abbreviation though not in capitals: no
    vowel ("mg", "kW", "mph") or two capitals or more ("DoD", "MSc", "IgG")."""
    if not re.fullmatch(r"[A-Za-z0-9]{2,6}", word) or not any(c.islower() for c in word):
        return False
    return not re.search(r"[aeiouyAEIOUY]", word) or sum(c.isupper() for c in word) >= 2


def pairs_of_synset(words):
    keys = [w for w in words if _capitals(w) or _unit_or_title(w)]
    long_forms = [w for w in words if w not in keys]
    keys = [k for k in keys if not (k.endswith("s") and k[:-1] in keys)]  # "ABCs" beside "ABC"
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
