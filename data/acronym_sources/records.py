"""The key rules and the record lines of data/acronyms.txt.

A record line is (S:'KEY';L:'EXPANSION'), in Windows-1252. A key's length
without ".", "-", "/", "&", "?", "'" and its case suffix is 1 to 19; keys
that are equal ignoring case get " [1]", " [2]" or " [3]". Several meanings
are numbered "<1> ... <2> ..."; an apostrophe in an expansion is stored as
the byte 0x02.
"""
from collections import OrderedDict

from .text import compact, has_tag, is_joke, tagged, holds_marker, is_german, likeness, plural_words, without_trailing_number

MAX_CASE_VARIANTS = 3
STRIP_PIECES = [".", "-", "/", "&", "?", "'", " [1]", " [2]", " [3]"]
PLACEHOLDER = "\x02"


def strip_key(key):
    for piece in STRIP_PIECES:
        key = key.replace(piece, "")
    return key


def _printable_cp1252(text):
    try:
        text.encode("cp1252")
    except UnicodeEncodeError:
        return False
    return not any(ord(c) < 0x20 or ord(c) == 0x7F for c in text)


def key_is_valid(key):
    if not key or "';L:'" in key or key != key.strip() or not _printable_cp1252(key):
        return False
    if any(key.endswith(suffix) for suffix in STRIP_PIECES[-MAX_CASE_VARIANTS:]):
        return False  # the case suffixes are the converter's to give
    return 1 <= len(strip_key(key)) <= 19


def meaning_is_valid(meaning):
    return bool(meaning) and _printable_cp1252(meaning) and not holds_marker(meaning)


def repeats(held, newcomer):
    """Whether two meanings of a key are one: equal apart from case,
    trailing bracketed tags, a plural "s" of a word, or a trailing number
    that only one of them has ("End Of File 1", "End Of File"), or spelt
    apart only in signs, blanks and connecting words (text.compact)."""
    a, b = likeness(held), likeness(newcomer)
    if a == b or without_trailing_number(a) == b or a == without_trailing_number(b):
        return True
    a, b = compact(held), compact(newcomer)
    return bool(a) and a == b


def spelling_rank(meaning):
    """Of two near repeats the better spelt has the lower rank: English
    rather than a German term spelt alike ("megabyte", not "Megabyte
    (German)"), no trailing number, fewer plural words, then a bracketed
    tag (it tells more)."""
    return (is_german(meaning), without_trailing_number(likeness(meaning)) is not None,
            plural_words(meaning), not has_tag(meaning))


class Meaning:
    """One meaning of a key with the sources that give it, first one first,
    the evidence of its use (order.py): (near, anywhere, recent, packages), and whether it is
    another key's, shown here too (keys.py)."""

    def __init__(self, text, source, evidence=(0, 0, 0, 0), linked=False):
        self.text = text
        self.sources = [source]
        self.evidence = evidence
        self.linked = linked


class Dictionary:
    """Meanings per key in the order they arrive, each with its sources.

    A meaning that repeats one already held under the key or under a
    spelling of it that differs only in case (see repeats()) adds its
    source to the held one instead. Under the same key the better spelt of
    the two texts stays, the held one when they rank alike ("application
    binary interface" gives way to "Application Binary Interface (POE)",
    "End Of File 1" to "End Of File")."""

    def __init__(self):
        self.meanings = OrderedDict()
        self._spellings = {}

    def add(self, key, meaning, sources, evidence=(0, 0, 0, 0), linked=False):
        """Add one meaning given by a source name or a list of them; True
        when it is new to the key."""
        sources = [sources] if isinstance(sources, str) else list(sources)
        for spelling in self._spellings.get(key.lower(), ()):
            for held in self.meanings[spelling]:
                if not repeats(held.text, meaning):
                    continue
                if spelling == key and spelling_rank(meaning) < spelling_rank(held.text):
                    held.text = meaning
                held.sources.extend(s for s in sources if s not in held.sources)
                held.evidence = tuple(map(max, held.evidence, evidence))
                return False
        if key not in self.meanings:
            self.meanings[key] = []
            self._spellings.setdefault(key.lower(), []).append(key)
        entry = Meaning(meaning, sources[0], evidence, linked)
        entry.sources.extend(s for s in sources[1:] if s not in entry.sources)
        self.meanings[key].append(entry)
        return True


def with_case_suffixes(dictionary, spelling_rank=None):
    """Give keys that differ only in case their suffix, in the order of
    spelling_rank(meanings) (the order they arrived in without it); a
    fourth spelling and later ones join the third."""
    spellings = OrderedDict()
    for key in dictionary.meanings:
        spellings.setdefault(key.lower(), []).append(key)
    if spelling_rank:
        for group in spellings.values():
            group.sort(key=lambda k: spelling_rank(dictionary.meanings[k]))
    result = Dictionary()
    for key, meanings in dictionary.meanings.items():
        group = spellings[key.lower()]
        if len(group) == 1:
            target = key
        else:
            rank = min(group.index(key), MAX_CASE_VARIANTS - 1)
            target = "%s [%d]" % (group[rank], rank + 1)
        for meaning in meanings:
            result.add(target, meaning.text, meaning.sources, meaning.evidence, meaning.linked)
    return result


def expansion(meanings):
    if len(meanings) == 1:
        text = meanings[0]
    else:
        text = " ".join("<%d> %s" % (n, t) for n, t in enumerate(meanings, 1))
    return text.replace("'", PLACEHOLDER)


def record_line(key, meanings):
    return ("(S:'%s';L:'%s')," % (key, expansion(meanings))).encode("cp1252") + b"\r\n"


def with_backronyms_marked(dictionary, backronyms):
    """The meanings that repeat a (key, expansion) of backronyms, under any
    spelling of the key, marked "(backronym)"."""
    marked = {}
    for key, expansion in backronyms:
        marked.setdefault(key.lower(), []).append(expansion)
    for key, meanings in dictionary.meanings.items():
        for meaning in meanings:
            if not is_joke(meaning.text) and any(repeats(e, meaning.text) for e in marked.get(key.lower(), ())):
                meaning.text = tagged(meaning.text, "backronym")
    return dictionary
