#!/usr/bin/env python3
"""Regenerate data/acronym_evidence.tsv: how often each meaning of a key
occurs in real text, the evidence by which make_acronyms.py orders a key's
meanings (acronym_sources/evidence.py says what is counted).

The text is that of the Debian 12 packages named in acronym_sources/corpus.py
(manual pages, Debian's documentation, the dictionaries' definitions), each
pinned by version; the meanings are those the acronym sources give
(make_acronyms.py), so their packages are needed too. Run it again after a
source, a correction or a merge rule changes.

Usage: make_acronym_evidence.py [OUTPUT]   (default: acronym_evidence.tsv
beside this script)
"""
import os
import sys

import make_acronyms
from acronym_sources.corpus import TEXTS
from acronym_sources.corrections import Corrections
from acronym_sources.evidence import Counter
from acronym_sources.order import Evidence
from acronym_sources.packages import version_problems
from acronym_sources.text import likeness

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else make_acronyms.EVIDENCE
    make_acronyms.check_sources()
    problems = version_problems(TEXTS)
    if problems:
        sys.exit("make_acronym_evidence.py: the pinned text packages are not installed:\n  "
                 + "\n  ".join(problems))
    dictionary, _ = make_acronyms.collect(Corrections.load())
    pairs = [(key, m.text) for key, meanings in dictionary.meanings.items() for m in meanings]
    counter = Counter(pairs)
    for text in TEXTS:
        passages = 0
        for passage in text.passages():
            counter.count(passage, text.PACKAGE if text.independent else None)
            passages += 1
        print("%-32s %7d passages" % (text.NAME, passages))
    rows = set()
    for key, meaning in pairs:
        counts = counter.counts(key, meaning)
        if any(counts):
            rows.add("\t".join(map(str, (key, likeness(meaning)) + counts)) + "\n")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(Evidence.HEADER)
        f.writelines(sorted(rows))
    print("%d keys and meanings with evidence written to %s" % (len(rows), out))


if __name__ == "__main__":
    main()
