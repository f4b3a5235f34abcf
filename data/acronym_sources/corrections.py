"""Corrections of the sources' typos, kept in data/acronym_corrections.tsv.

A line is "SOURCE<TAB>KEY<TAB>WRONG<TAB>RIGHT<TAB>REASON": in the meanings
that SOURCE gives KEY, the text WRONG, standing as whole words ("Modul", not
inside "Module"), is replaced by RIGHT. Lines starting
with "#" and blank lines are comments. Every correction must change a
meaning of its source: one that no longer matches (the source was fixed or
changed) stops the converter, so the list cannot go stale unnoticed.
"""
import os
import re

FILE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                    "acronym_corrections.tsv")


class CorrectionError(Exception):
    pass


class Correction:
    def __init__(self, source, key, wrong, right, reason, line):
        self.source, self.key, self.wrong, self.right, self.reason = source, key, wrong, right, reason
        self.line = line
        self.used = 0
        self.pattern = re.compile(r"(?<!\w)%s(?!\w)" % re.escape(wrong))


class Corrections:
    def __init__(self, lines, name="acronym_corrections.tsv"):
        self.name = name
        self._by_pair = {}
        self.all = []
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 5 or not all(f.strip() for f in fields) or fields[2] == fields[3]:
                raise CorrectionError("%s:%d: want SOURCE, KEY, WRONG, RIGHT (another text) and "
                                      "REASON, separated by tabs" % (name, number))
            correction = Correction(*fields, line=number)
            self.all.append(correction)
            self._by_pair.setdefault((correction.source, correction.key), []).append(correction)

    @classmethod
    def load(cls, path=FILE):
        with open(path, encoding="utf-8") as f:
            return cls(f, os.path.basename(path))

    def apply(self, source, key, meaning):
        """The meaning with the corrections for this source and key made."""
        for correction in self._by_pair.get((source, key), ()):
            meaning, made = correction.pattern.subn(lambda _: correction.right, meaning)
            correction.used += made
        return meaning

    def check_all_used(self):
        """Fail naming every correction that changed nothing."""
        stale = [c for c in self.all if not c.used]
        if stale:
            raise CorrectionError("\n".join(
                "%s:%d: %s gives %s no meaning holding %r; remove or mend the correction"
                % (self.name, c.line, c.source, c.key, c.wrong) for c in stale))
