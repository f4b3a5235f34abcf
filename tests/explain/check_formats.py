#!/usr/bin/env python3
"""Runs the explain rules as a process on a text with what each format
must escape, and reads every format back with a parser of its own: JSON,
CSV, pandoc-acro's YAML; the LaTeX formats' braces balance.
Usage: check_formats.py TERMORA_LOOKUP"""

import csv
import io
import json
import subprocess
import sys
import tempfile

import yaml

TEXT = """The Hypertext Transfer Protocol (HTTP) and the Back\\Slash Quoted Unit (BSQU).
A QQXZ check; the Application Programming Interface (API) & co.
"""


def run(tool, path, form):
    return subprocess.run([tool, "--no-user", "--format", form, "--explain", path],
                          check=True, capture_output=True, text=True).stdout


def balanced(text):
    depth = 0
    escaped = False
    for c in text:
        if escaped:
            escaped = False
        elif c == "\\":
            escaped = True
        elif c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth < 0:
                return False
    return depth == 0


def main():
    tool = sys.argv[1]
    failures = []
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
        f.write(TEXT)
        path = f.name
    entries = json.loads(run(tool, path, "json"))["entries"]
    by_form = {e["shortForm"]: e for e in entries}
    if by_form.get("HTTP", {}).get("meaning") != "Hypertext Transfer Protocol":
        failures.append(f"json: HTTP {by_form.get('HTTP')}")
    if by_form.get("BSQU", {}).get("meaning") != "Back\\Slash Quoted Unit":
        failures.append(f"json: BSQU {by_form.get('BSQU')}")
    if by_form.get("QQXZ", {}).get("from") != "not found":
        failures.append(f"json: QQXZ {by_form.get('QQXZ')}")
    rows = list(csv.reader(io.StringIO(run(tool, path, "csv"), newline="")))
    if rows[0] != ["short form", "meaning", "from", "uses"] or len(rows) != len(entries) + 1:
        failures.append(f"csv: {rows}")
    acro = yaml.safe_load(run(tool, path, "pandoc-acro").split("---")[1])["acronyms"]
    if acro.get("BSQU", {}).get("long") != "Back\\Slash Quoted Unit" or acro.get("API", {}).get("short") != "API":
        failures.append(f"pandoc-acro: {acro}")
    for form in ("latex-acronym", "latex-acro", "latex-glossaries", "bib2gls"):
        out = run(tool, path, form)
        if not balanced(out) or "\\textbackslash{}" not in out:
            failures.append(f"{form}: {out}")
    for form in ("text", "markdown", "markdown-abbr", "vale", "definitions"):
        if not run(tool, path, form):
            failures.append(f"{form}: nothing written")
    for failure in failures:
        print(failure)
    print("passed" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
