"""GNU miscfiles (Debian package miscfiles, /usr/share/misc): the
abbreviations of electronic communication, "afaik:<TAB>as far as I know"
(abbrevs.gen) and of live chat (abbrevs.talk, tagged "chat"). The lists
spell keys in small letters as typed in chat; the dictionary writes such
keys in capitals, as its other chat abbreviations are."""
import gzip
import re

from .text import tagged

NAME = "GNU miscfiles"
PACKAGE = "miscfiles"
VERSION = "1.5+dfsg-4"
LISTS = [("/usr/share/misc/abbrevs.gen.gz", ""), ("/usr/share/misc/abbrevs.talk.gz", "chat")]

_LINE = re.compile(r"^([A-Za-z0-9]+):\s+(\S.*)$")


def pairs_of_lines(lines, tag=""):
    for line in lines:
        match = _LINE.match(line.rstrip("\n"))
        if match and not line.startswith("#"):
            yield match.group(1).upper(), tagged(match.group(2).strip(), tag)


def pairs():
    for path, tag in LISTS:
        with gzip.open(path, "rt", encoding="utf-8") as f:
            yield from pairs_of_lines(f, tag)
