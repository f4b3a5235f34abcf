"""The ISO 4217 currency codes with their names, as GNU miscfiles lists
them (Debian package miscfiles, /usr/share/misc/currency):
"EUR:978:Euro"."""
import gzip

from .text import tagged

NAME = "ISO 4217 currencies"
PACKAGE = "miscfiles"
VERSION = "1.5+dfsg-4"
SOURCE = "/usr/share/misc/currency.gz"


def pairs_of_lines(lines):
    for line in lines:
        fields = line.rstrip("\n").split(":")
        if not line.startswith("#") and len(fields) == 3 and fields[0].isalpha() and fields[2].strip():
            yield fields[0], tagged(fields[2].strip(), "currency")


def pairs():
    with gzip.open(SOURCE, "rt", encoding="utf-8") as f:
        yield from pairs_of_lines(f)
