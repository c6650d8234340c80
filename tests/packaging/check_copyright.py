#!/usr/bin/python3
"""Checks an installed machine-readable copyright file (Debian's DEP-5).

It must parse with python-debian's strict reader; every Files stanza must
name files, a copyright and a licence; every licence it names must have its
text, in the stanza or in a stand-alone License stanza; and the given
licences must be among them.

Usage: check_copyright.py COPYRIGHT_FILE LICENCE...
"""
import re
import sys

from debian.copyright import Copyright


def licence_names(synopsis):
    # "MIT and Unicode-data" or "GPL-2+ or MIT": each name needs its text.
    return [name for name in re.split(r"\s+(?:and|or)\s+|,\s*", synopsis.strip()) if name]


def main():
    path, wanted = sys.argv[1], set(sys.argv[2:])
    with open(path, encoding="utf-8") as stream:
        copyright_file = Copyright(stream, strict=True)

    problems = []
    texts = {p.license.synopsis for p in copyright_file.all_license_paragraphs() if p.license.text}
    named = set()
    stanzas = list(copyright_file.all_files_paragraphs())
    if not stanzas:
        problems.append("no Files stanza")
    for stanza in stanzas:
        where = " ".join(stanza.files) or "(no files)"
        if not stanza.files:
            problems.append(f"a stanza without Files: {where}")
        if not stanza.copyright:
            problems.append(f"no Copyright for {where}")
        if stanza.license is None or not stanza.license.synopsis:
            problems.append(f"no License for {where}")
            continue
        if stanza.license.text:
            texts.add(stanza.license.synopsis)
        for name in licence_names(stanza.license.synopsis):
            named.add(name)
            if name not in texts and stanza.license.synopsis not in texts:
                problems.append(f"licence {name} of {where} has no text")
    for name in sorted(wanted - named):
        problems.append(f"licence {name} is not named")

    for problem in problems:
        print(f"FAIL: {path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
