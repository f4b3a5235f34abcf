"""Small text rules shared by the source readers and the merge."""
import re

_TRAILING_TAG = re.compile(r"\s*(\([^()]*\)|\[[^\[\]]*\])$")
_MARKER = re.compile(r"<\d+>")


def clean(text):
    """Collapse every run of white space to one blank and trim the ends."""
    return " ".join(text.split())


def core(meaning):
    """The meaning without its trailing bracketed tags, in lower case, a
    hyphen read as a blank.

    "Application Binary Interface (POE)" and "application binary
    interface" share the core "application binary interface"; "Dynamic
    Random Access Memory" and "dynamic random-access memory" share theirs."""
    text = meaning.strip()
    while True:
        match = _TRAILING_TAG.search(text)
        if not match or match.start() == 0:
            return clean(text.lower().replace("-", " "))
        text = text[:match.start()]


_TRAILING_NUMBER = re.compile(r"^(.*\S)\s+\d+$")


def singular(word):
    """A word without its plural "s": "interfaces" -> "interface"; not
    "access", "status" or "analysis", whose "s" is no plural."""
    plural = len(word) > 3 and word.endswith("s") and word[-2].isalpha() and \
        not word.endswith(("ss", "us", "is"))
    return word[:-1] if plural else word


def likeness(meaning):
    """The core with every word singular: meanings that share it differ
    only in case, tags or a plural "s" ("Applications Programming
    Interface", "application programming interface (programming)")."""
    return " ".join(singular(w) for w in core(meaning).split(" "))


def without_trailing_number(text):
    """The likeness without a trailing number ("end of file 1" -> "end of
    file"), or None when it ends in none."""
    match = _TRAILING_NUMBER.match(text)
    return match.group(1) if match else None


def plural_words(meaning):
    """How many words of the core lose a plural "s" in its likeness."""
    return sum(1 for w in core(meaning).split(" ") if singular(w) != w)


_GERMAN = re.compile(r"\(German(?:: [^()]*)?\)$")


def is_german(meaning):
    """A German term as Ding's reader tags it: "Ortonkegel (German: Orton
    cone)", "Ferredoxin (German)"."""
    return _GERMAN.search(meaning) is not None


def has_tag(meaning):
    return core(meaning) != meaning.strip().lower()


def holds_marker(text):
    """A "<n>" inside a meaning would be read as a meaning marker."""
    return _MARKER.search(text) is not None


def tagged(text, *tags):
    """Append the non-empty tags as one bracketed tag, as V.E.R.A. does."""
    tags = [t for t in tags if t]
    return "%s (%s)" % (text, ", ".join(tags)) if tags else text
