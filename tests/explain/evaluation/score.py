#!/usr/bin/env python3
"""Scores the explain rules on the evaluation set (answers.tsv, passages/):
the definitions found (precision and recall), the near-misses taken as
definitions (none wanted), and, for abbreviations the passages use without
defining them whose right meaning the dictionary holds, how often that
meaning comes first: as ranked for the passage, and in the dictionary's own
order beside it.
With --check it fails when a figure misses its target (definitions:
precision 97 %, recall 95 %; no near-miss taken; right meaning first 95 %).
The built-in dictionary alone is asked (termora-lookup --no-user).
Usage: score.py TERMORA_LOOKUP [--verbose] [--check]"""

import collections
import json
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent


def normal(text):
    return re.sub(r"[\s-]+", " ", text.strip().lower())


def read_answers():
    answers = collections.defaultdict(list)
    for line in (HERE / "answers.tsv").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        passage, short_form, kind, answer = line.split("\t")
        answers[passage].append((short_form, kind, answer))
    return answers


def glossary(tool, passage):
    out = subprocess.run([tool, "--no-user", "--format", "json", "--explain", str(HERE / "passages" / passage)],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)["entries"]


def starts_with_any(meaning, answer):
    return any(normal(meaning).startswith(normal(choice)) for choice in answer.split(" | "))


def main():
    tool = sys.argv[1]
    verbose = "--verbose" in sys.argv
    everything = score(tool, read_answers())
    report("all passages", *everything, verbose)
    report("the held-out passages alone", *score(
        tool, {p: rows for p, rows in read_answers().items() if p.startswith("held-out-")}), verbose)
    if "--check" in sys.argv:
        return check(everything[0])
    return 0


def score(tool, answers):
    counts = collections.Counter()
    problems = []
    for passage, rows in sorted(answers.items()):
        entries = glossary(tool, passage)
        found = {(e["shortForm"], normal(e["meaning"])) for e in entries if e["from"] == "text"}
        wanted = {(sf, normal(answer)) for sf, kind, answer in rows if kind == "definition"}
        counts["definitions found"] += len(found)
        counts["definitions wanted"] += len(wanted)
        counts["definitions right"] += len(found & wanted)
        problems += [f"{passage}: {sf} taken as \"{lf}\"" for sf, lf in sorted(found - wanted)]
        problems += [f"{passage}: {sf} \"{lf}\" not found" for sf, lf in sorted(wanted - found)]
        by_short_form = collections.defaultdict(list)
        for e in entries:
            by_short_form[e["shortForm"]].append(e)
        for sf, kind, answer in rows:
            if kind == "nearmiss":
                counts["near-misses"] += 1
                wanted_here = {lf for s, lf in wanted if s == sf}
                if any(s == sf and lf not in wanted_here for s, lf in found):
                    counts["near-misses taken"] += 1
                    problems.append(f"{passage}: near-miss {sf} taken as a definition")
            elif kind == "meaning":
                counts["meanings"] += 1
                meanings = by_short_form.get(sf, [{}])[0].get("meanings", [])
                ranked = meanings[0]["text"] if meanings else ""
                today = next((m["text"] for m in meanings if m["dictionaryPosition"] == 0), "")
                counts["meanings first"] += starts_with_any(ranked, answer)
                counts["meanings first today"] += starts_with_any(today, answer)
                if not starts_with_any(ranked, answer):
                    problems.append(f"{passage}: {sf} first \"{ranked}\", wanted \"{answer}\"")
            elif kind == "noabbreviation":
                counts["no abbreviations"] += 1
                counts["no abbreviations listed"] += sf in by_short_form
    return counts, problems


def report(title, counts, problems, verbose):
    def share(part, whole):
        return f"{100.0 * counts[part] / counts[whole]:.1f} % ({counts[part]}/{counts[whole]})" if counts[whole] else "-"

    print(f"{title}:")
    print("definitions: precision", share("definitions right", "definitions found"),
          "recall", share("definitions right", "definitions wanted"))
    print("near-misses taken as definitions:", counts["near-misses taken"], "of", counts["near-misses"])
    print("right meaning first:", share("meanings first", "meanings"),
          "- in the dictionary's own order:", share("meanings first today", "meanings"))
    print("capitals that are no abbreviation, listed:", share("no abbreviations listed", "no abbreviations"))
    if verbose:
        print("\n".join(problems))


def check(counts):
    def at_least(part, whole, target):
        return counts[whole] and counts[part] >= target * counts[whole]
    missed = [name for name, held in [
        ("definitions' precision", at_least("definitions right", "definitions found", 0.97)),
        ("definitions' recall", at_least("definitions right", "definitions wanted", 0.95)),
        ("near-misses", counts["near-misses taken"] == 0),
        ("right meaning first", at_least("meanings first", "meanings", 0.95))] if not held]
    for name in missed:
        print("below its target:", name)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
