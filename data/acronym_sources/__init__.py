"""Readers of the public sources of data/acronyms.txt, one module each.

Every reader has NAME, PACKAGE and VERSION (the Debian 12 package it reads,
pinned) and pairs(), which yields (key, meaning) in the source's order."""
from . import (constellations, currencies, ding, elements, foldoc, gcide, german, jargon,
               miscfiles, netbsd, register, timezones, unicode_aliases, units, vera, wordlist,
               wordnet)

# Curated acronym lists, taken as they are.
CURATED = [vera, netbsd, currencies]
# Further sources; a pair of theirs is kept only when the key is a genuine
# abbreviation of the meaning. Meanings of one key follow in this order.
ADDED = [ding, foldoc, wordnet, jargon, gcide, unicode_aliases, elements, timezones,
         constellations, miscfiles, units]
# Word lists the rules read (not sources of meanings), pinned alike.
WORD_LISTS = [wordlist, german, register]
# Sources that give German names among English ones without a mark; the
# converter marks them "(German)" (german.py).
UNMARKED_GERMAN = [vera, netbsd]
