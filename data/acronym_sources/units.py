"""The unit abbreviations of GNU units (Debian package units,
/usr/share/units/definitions.units).

A definition is "NAME DEFINITION # comment". Where it makes one name an
alias of another ("hr hour", "W watt", "second s", "partspermillion ppm")
and the shorter abbreviates the longer, the pair is one abbreviation; the
longer may be run together, split into words ("parts per million"). Where
it defines an abbreviation by other units ("kWh kilowatt hour", "mph
mile/hr", "psi pound force / inch^2"), each unit is written out through
those aliases and the definition read as words: "/" as "per", "^2" and
"^3" as "square" and "cubic" ("pound force per square inch").
"""
import re

from .abbreviation import is_abbreviation
from .text import tagged
from .wordlist import split_words, words

NAME = "GNU units"
PACKAGE = "units"
VERSION = "2.22-2"
SOURCE = "/usr/share/units/definitions.units"

_NAME = r"[A-Za-z_][A-Za-z0-9_]*"
_LINE = re.compile(r"^(%s)\s+([^#]*?)\s*(?:#.*)?$" % _NAME)
_TERM = re.compile(r"^(%s)(\^[23])?$" % _NAME)
_POWER = {"^2": "square ", "^3": "cubic "}
# Longer names are names of their own ("statcoul", "septendecillion"), not
# abbreviations.
MAX_KEY = 6


def definitions(lines):
    """NAME -> DEFINITION of the plain definitions, in the file's order."""
    found = {}
    for line in lines:
        match = _LINE.match(line.rstrip("\n"))
        if match and match.group(2) and not match.group(2).startswith("!"):
            found.setdefault(match.group(1), match.group(2))
    return found


def _long_name(name, known):
    """The words of a unit's own name ("kilowatt", "partspermillion" as
    "parts per million"), or None for a symbol."""
    if name.lower() in known and len(name) > 3:
        return name.lower()
    return split_words(name.lower(), known) if name.islower() and len(name) > 6 else None


def pairs_of(found, known):
    aliases = {}  # short name -> written-out long name
    for name, definition in found.items():
        if not re.fullmatch(_NAME, definition):
            continue
        for short, long_ in ((name, definition), (definition, name)):
            written = _long_name(long_, known)
            if written and len(short) < len(long_) and _long_name(short, known) is None and \
                    is_abbreviation(short, written):
                aliases.setdefault(short, written)
    yield from aliases.items()
    for name, definition in found.items():
        if name in aliases:
            continue
        written = _written_out(definition, lambda n: _unit_name(n, found, aliases, known))
        if written and " " in written and is_abbreviation(name, written):
            yield name, written


def _unit_name(name, found, aliases, known, depth=0):
    """A unit's written-out name, through the aliases and the definitions
    that only name a symbol ("sec" is "s", "s" is "second"); not through
    another name ("rev" is "turn")."""
    written = aliases.get(name) or _long_name(name, known)
    if written:
        return written
    target = found.get(name, "")
    if depth > 3 or not re.fullmatch(_NAME, target) or len(target) > len(name):
        return name if name.lower() in known and len(name) >= 3 else None
    return _unit_name(target, found, aliases, known, depth + 1)


def _written_out(definition, unit_name):
    """The definition in words, or None when a part is no unit name."""
    out = []
    for part in re.split(r"\s*(/)\s*|\s+", definition):
        if not part:
            continue
        if part == "/":
            out.append("per")
            continue
        term = _TERM.match(part)
        if not term:
            return None
        name = unit_name(term.group(1))
        if not name:
            return None
        out.append(_POWER.get(term.group(2), "") + name)
    return " ".join(out) if out and out[0] != "per" else None


def pairs():
    with open(SOURCE, encoding="utf-8") as f:
        found = definitions(f)
    for key, long_form in pairs_of(found, words()):
        if len(key) <= MAX_KEY:
            yield key, tagged(long_form, "unit")
