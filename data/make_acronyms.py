#!/usr/bin/env python3
"""Regenerate data/acronyms.txt from public, licensed acronym sources.

The sources are Debian 12 packages, read from their installed files and
pinned by version (see acronym_sources/ and LICENSES.md); the converter stops
when a package is missing or of another version. The typos listed in
acronym_corrections.tsv are corrected as the pairs are read; a correction
that no longer matches its source stops the converter. Each pair is then
cleaned (brace lists expanded, "???" dropped, a sentence's full stop taken
off a key, German names marked). A pair from the added sources is kept
only when the key is a genuine abbreviation of its meaning. Meanings of one
key are merged into "<1> ... <2> ..."; one that repeats another apart from
case, tags, a plural "s", a trailing number, signs, blanks or connecting
words adds its source to it (records.py). Plural keys fold into their
singular, keys spelt with other signs show each other's meanings
(keys.py), backronyms and vulgar or offensive meanings are labelled. The
meanings of a key, and the spellings of a key that differ only in case,
are then ordered by the evidence in acronym_evidence.tsv and the number of
sources that give them (acronym_sources/order.py). Keys that break the key
rules, and meanings that cannot be stored, are rejected and counted.

Output: one record line per key, (S:'KEY';L:'EXPANSION'), in Windows-1252
with CR LF line ends.

Usage: make_acronyms.py [--explained TERMORA_LOOKUP] [OUTPUT]
  (default OUTPUT: acronyms.txt beside this script; --explained adds the
  definitions that termora-lookup's Explain rules find in the pinned
  documentation, acronym_sources/explained.py)
"""
import os
import sys

from acronym_sources import ADDED, CURATED, UNMARKED_GERMAN, WORD_LISTS, explained, jargon, register
from acronym_sources.abbreviation import is_abbreviation
from acronym_sources.corrections import CorrectionError, Corrections
from acronym_sources.german import is_german_name
from acronym_sources.keys import spelt_keys, with_plurals_folded, with_sign_variants_linked, without_sentence_stop
from acronym_sources.order import Evidence, key_rank, ordered
from acronym_sources.packages import version_problems
from acronym_sources.records import (Dictionary, with_backronyms_marked, key_is_valid, meaning_is_valid,
                                     record_line, with_case_suffixes)
from acronym_sources.text import clean, core, expanded_braces, is_german, tagged, without_placeholders

HERE = os.path.dirname(os.path.abspath(__file__))
EVIDENCE = os.path.join(HERE, "acronym_evidence.tsv")


class Tally:
    def __init__(self, name):
        self.name = name
        self.read = self.broken = self.not_abbreviations = self.keys = self.meanings = 0

    def __str__(self):
        return ("%-22s %6d pairs read, %5d new keys, %5d new meanings, "
                "%4d broke the key rules, %4d not abbreviations"
                % (self.name, self.read, self.keys, self.meanings, self.broken,
                   self.not_abbreviations))


def collect(corrections, further=()):
    """The merged dictionary of all sources (and the further readers, as
    added sources), keys as the sources spell them."""
    dictionary = Dictionary()
    tallies = []
    for source in CURATED + ADDED + list(further):
        tally = Tally(source.NAME)
        tallies.append(tally)
        for key, text in source.pairs():
            key = without_sentence_stop(clean(key))
            text = clean(corrections.apply(source.NAME, key, clean(text)))
            tally.read += 1
            for meaning in filter(None, map(without_placeholders, expanded_braces(text))):
                for spelt_key, spelt_meaning in spelt_keys(key, meaning):
                    if source in UNMARKED_GERMAN and not is_german(spelt_meaning) and is_german_name(spelt_meaning):
                        spelt_meaning = tagged(spelt_meaning, "German")
                    add(dictionary, tally, source, spelt_key, spelt_meaning)
    corrections.check_all_used()
    for key, expansion in jargon.backronyms():
        dictionary.add(key, tagged(expansion, "backronym"), jargon.NAME)
    dictionary = with_sign_variants_linked(with_plurals_folded(dictionary))
    return with_backronyms_marked(dictionary, jargon.backronyms()), tallies


def add(dictionary, tally, source, key, meaning):
    if not key_is_valid(key) or not meaning_is_valid(meaning):
        tally.broken += 1
    elif source not in CURATED and not is_abbreviation(key, core(meaning)):
        tally.not_abbreviations += 1
    else:
        new_key = key not in dictionary.meanings
        if dictionary.add(key, meaning, source.NAME):
            tally.keys += new_key
            tally.meanings += 1


def records(dictionary, evidence):
    """Key -> ordered meaning texts, with the keys' case suffixes."""
    for key, meanings in dictionary.meanings.items():
        for meaning in meanings:
            meaning.evidence = evidence.of(key, meaning.text)
    rude = register.load()
    return {key: [register.labelled(m.text, rude) for m in ordered(meanings)]
            for key, meanings in with_case_suffixes(dictionary, key_rank).meanings.items()}


def check_sources(texts=()):
    problems = version_problems(CURATED + ADDED + WORD_LISTS + list(texts))
    if problems:
        sys.exit("%s: the pinned source packages are not installed:\n  %s"
                 % (os.path.basename(sys.argv[0]), "\n  ".join(problems)))


def main():
    args = sys.argv[1:]
    further = []
    if args[:1] == ["--explained"] and len(args) >= 2:
        further.append(explained.Source(args[1]))
        args = args[2:]
    out = args[0] if args else os.path.join(HERE, "acronyms.txt")
    check_sources(explained.PACKAGES if further else ())
    try:
        dictionary, tallies = collect(Corrections.load(), further)
    except CorrectionError as error:
        sys.exit("make_acronyms.py: %s" % error)
    result = records(dictionary, Evidence.load(EVIDENCE))
    with open(out, "wb") as f:
        for key, meanings in result.items():
            f.write(record_line(key, meanings))
    for tally in tallies:
        print(tally)
    total = sum(len(m) for m in result.values())
    print("%d keys, %d meanings written to %s" % (len(result), total, out))


if __name__ == "__main__":
    main()
