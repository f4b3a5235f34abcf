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
    return clean(without_tags(meaning).lower().replace("-", " "))


def without_tags(meaning):
    """The meaning without its trailing bracketed tags, as written."""
    text = meaning.strip()
    while True:
        match = _TRAILING_TAG.search(text)
        if not match or match.start() == 0:
            return text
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


_JOKE = re.compile(r"\((?:[^()]*, )?(?:humour|joke|backronym)(?:, [^()]*)?\)$")


def is_joke(meaning):
    """A joke expansion as its source marks it: "Dwarf Storage Unit
    (humour)", "Card Hole Aggregate Debris (backronym)"."""
    return _JOKE.search(meaning) is not None


def has_tag(meaning):
    return core(meaning) != meaning.strip().lower()


def holds_marker(text):
    """A "<n>" inside a meaning would be read as a meaning marker."""
    return _MARKER.search(text) is not None


def tagged(text, *tags):
    """Append the non-empty tags as one bracketed tag, as V.E.R.A. does."""
    tags = [t for t in tags if t]
    return "%s (%s)" % (text, ", ".join(tags)) if tags else text


_PLACEHOLDER = re.compile(r"\s*(?:/\s*)?(?:\(\?\?\?\)|\?\?\?)")


def without_placeholders(meaning):
    """The meaning without the sources' "???" for a word they did not know,
    with the "/" that joined it ("Control Program / ??? (CP/M)" -> "Control
    Program (CP/M)"); "" when nothing but tags is left ("??? (Sun)")."""
    text = clean(_PLACEHOLDER.sub(" ", meaning))
    text = clean(re.sub(r",\s*(?=,)", "", text))  # "(LAN, ???, WLAN)": one comma left
    text = clean(re.sub(r"\(\s*,\s*", "(", re.sub(r",\s*\)", ")", text)))
    text = clean(re.sub(r"\(\s*\)|\[\s*\]", " ", text))
    words = re.sub(r"\([^()]*\)|\[[^\[\]]*\]", " ", text)
    return text if any(c.isalnum() for c in words) else ""


_BRACES = re.compile(r"\{([^{}]*,[^{}]*)\}")


def expanded_braces(meaning):
    """The meanings that a brace list stands for, in its order:
    "{automated,automatic} teller machine" gives "automated teller machine"
    and "automatic teller machine", "some{one,body}" "someone" and
    "somebody"; several lists give every combination."""
    match = _BRACES.search(meaning)
    if not match:
        return [meaning]
    return [expanded
            for choice in match.group(1).split(",")
            for expanded in expanded_braces(clean(meaning[:match.start()] + choice.strip() +
                                                 meaning[match.end():]))]


_APOSTROPHES = str.maketrans("\u2018\u2019", "''")
_CONNECTIVES = frozenset({"and", "of", "the", "for"})


def compact(meaning):
    """The likeness with the words that only connect ("and", "&", "of",
    "the", "for"), the bracketed insertions ("[and]", "Form(ular)") and every
    sign dropped, the words run together, so that meanings spelt apart in
    these only compare equal: "Compatible Time Sharing System" and
    "Compatible Timesharing System", "first in, first out" and "First In
    First Out", "Fear, Uncertainty & Doubt" and "fear, uncertainty, [and]
    doubt". A "+" stays a word ("DVD+R" is not "DVD-R")."""
    text = re.sub(r"\([^()]*\)|\[[^\[\]]*\]", " ", meaning.translate(_APOSTROPHES))
    text = likeness(text.replace("+", " plus ").replace("&", " and "))
    return "".join(w for w in re.findall(r"[^\W_]+", text) if w not in _CONNECTIVES)
