"""Rules between keys: a sentence's full stop read as part of a key, plural
keys beside their singular, and keys that differ only in signs.
"""
import re

from .records import Dictionary

_SIGNS = re.compile(r"[./&-]")


def without_sentence_stop(key):
    """The key without a full stop that a sentence put behind it ("... is
    abbreviated MSG."): a key in capitals with no other full stop. "Abk.",
    "Lt." and "B.A." keep theirs."""
    if key.endswith(".") and "." not in key[:-1]:
        letters = [c for c in key if c.isalpha()]
        if len(letters) >= 2 and all(c.isupper() for c in letters):
            return key[:-1]
    return key


_QUOTED_SPELLING = re.compile(r', "([^"]+)"$')


def spelling_given(key, meaning):
    """The key's own spelling that a meaning names at its end, where the
    source's key lost its signs, blanks or small letters ("IOT": "Internet
    Of Things (Internet), "IoT"" gives "IoT"; "ACDC": ..., "AC/DC"), else None."""
    match = _QUOTED_SPELLING.search(meaning)
    if not match:
        return None
    spelling = match.group(1)
    same = sign_free(spelling).replace(" ", "").upper() == key.upper()
    return spelling if same and spelling != key else None


def without_spelling(meaning):
    """The meaning without the spelling named at its end."""
    match = _QUOTED_SPELLING.search(meaning)
    return meaning[:match.start()] if match else meaning


def spelt_keys(key, meaning):
    """The (key, meaning) pairs of a source's pair whose meaning names the
    key's own spelling: that spelling replaces a key that differs only in
    letter case ("IoT" for "IOT") and joins one that lost signs or blanks
    ("AC/DC" beside "ACDC"), its meaning without the spelling in both: the
    two keys are linked (with_sign_variants_linked), so each shows it once."""
    spelling = spelling_given(key, meaning)
    if not spelling:
        return [(key, meaning)]
    if spelling.lower() == key.lower():
        return [(spelling, without_spelling(meaning))]
    return [(key, without_spelling(meaning)), (spelling, without_spelling(meaning))]


def singular_key(key, keys):
    """The singular of a plural key when the dictionary holds it ("PCs" ->
    "PC"), else None: capitals followed by a small "s"."""
    stem = key[:-1]
    letters = [c for c in stem if c.isalpha()]
    if key.endswith("s") and len(letters) >= 2 and all(c.isupper() for c in letters) and stem in keys:
        return stem
    return None


def sign_free(key):
    """The key without ".", "/", "-" and "&": "I/O" and "IO", "C.O.D." and
    "COD" share it."""
    return _SIGNS.sub("", key)


def _copy(dictionary, target, key, into=None, linked=False):
    """Add key's meanings to target under into (the key itself by default)."""
    for meaning in dictionary.meanings[key]:
        target.add(into or key, meaning.text, meaning.sources, meaning.evidence,
                   linked=linked or meaning.linked)


def with_plurals_folded(dictionary):
    """The plural keys beside their singular folded into it, their meanings
    after the singular's ("LANs" into "LAN"); other keys as they are."""
    keys = dictionary.meanings.keys()
    plurals = {}
    for key in keys:
        singular = singular_key(key, keys)
        if singular:
            plurals.setdefault(singular, []).append(key)
    folded = {p for group in plurals.values() for p in group}
    result = Dictionary()
    for key in keys:
        if key not in folded:
            _copy(dictionary, result, key)
            for plural in plurals.get(key, ()):
                _copy(dictionary, result, plural, into=key)
    return result


def with_sign_variants_linked(dictionary):
    """Keys that differ only in signs each show the others' meanings after
    their own, a meaning they share once: "IO" gets "I/O"'s and "I/O" gets
    "IO"'s."""
    groups = {}
    for key in dictionary.meanings:
        groups.setdefault(sign_free(key), []).append(key)
    result = Dictionary()
    for key in dictionary.meanings:
        _copy(dictionary, result, key)
        for other in groups[sign_free(key)]:
            if other != key:
                _copy(dictionary, result, other, into=key, linked=True)
    return result
