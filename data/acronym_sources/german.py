"""German names among English ones: V.E.R.A. gives German names without
a mark ("Bundesamt fuer Zulassungen (org., DTAG)"); Debian's German and
American English word lists (packages wngerman and wamerican) tell them.
"""
import functools
import re

from . import wordlist
from .text import without_tags

NAME = "German word list"
PACKAGE = "wngerman"
VERSION = "20161207-11"
FILE = "/usr/share/dict/ngerman"

# The spellings of umlauts on keyboards without them.
_UMLAUTS = [("ae", "ä"), ("oe", "ö"), ("ue", "ü"), ("ss", "ß")]
_WORD = re.compile(r"[^\W\d_]+")
# V.E.R.A. capitalises the letters a key takes, inside compounds too
# ("InformationsPlanung", "BundesDatenSchutzGesetz"): each part is a word.
_PART_START = re.compile(r"(?<=[a-zäöüß])(?=[A-ZÄÖÜ])")


@functools.lru_cache(maxsize=None)
def words():
    with open(FILE, encoding="utf-8") as f:
        return frozenset(w.strip().lower() for w in f)


def _german_only(word, german, english):
    spellings = {word}
    for plain, umlaut in _UMLAUTS:
        spellings |= {s.replace(plain, umlaut) for s in spellings}
    return word not in english and any(s in german for s in spellings)


def _words(meaning):
    """The words of the meaning without its trailing tags, in lower case,
    compounds split where a capital marks a part."""
    return [part.lower() for word in _WORD.findall(without_tags(meaning)) for part in _PART_START.split(word)]


def is_german_name(meaning, german=None, english=None):
    """Whether most words of the meaning (its trailing tags aside, a
    compound's capitalised parts each a word) are German words that English
    does not have, and at least two are."""
    german = german if german is not None else words()
    english = english if english is not None else wordlist.words()
    found = [w for w in _words(meaning) if len(w) > 2]
    only = sum(1 for w in found if _german_only(w, german, english))
    return only >= 2 and only * 2 > len(found)
