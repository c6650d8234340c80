#!/usr/bin/python3
"""Checks the built cell font as a file, where the window tests cannot see it.

It must carry its own family name (a modified font may not keep the
original's, and Qt must never pick the installed original in its place),
name every source font with the Debian package and the version installed now,
have no layout tables (kerning or substitutions would move cells), and keep
the licence notices. The WOFF2 copy must hold the same font.

Usage: check_cell_font_file.py FONT.otf FONT.woff2 PACKAGE...
"""
import subprocess
import sys

from fontTools.ttLib import TTFont


def main():
    otf_path, woff2_path, packages = sys.argv[1], sys.argv[2], sys.argv[3:]
    font = TTFont(otf_path)
    names = font["name"]
    problems = []
    if names.getDebugName(1) != "Guwen Cell":
        problems.append(f"family is {names.getDebugName(1)!r}, not 'Guwen Cell'")
    description = str(names.getDebugName(10))
    for package in packages:
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                 capture_output=True, text=True, check=True).stdout
        if f"{package} {version}" not in description:
            problems.append(f"the description does not name {package} {version}: {description}")
    for table in ("GSUB", "GPOS", "kern", "vmtx"):
        if table in font:
            problems.append(f"the font has a {table} table")
    licence = str(names.getDebugName(13))
    if "SIL Open Font License" not in licence or "Bitstream Vera" not in licence:
        problems.append(f"the licence description names not both licences: {licence}")

    web = TTFont(woff2_path)
    if web.flavor != "woff2" or web.getBestCmap() != font.getBestCmap():
        problems.append("the WOFF2 file does not hold the same characters")
    elif web["hmtx"].metrics != font["hmtx"].metrics:
        problems.append("the WOFF2 file has other widths")

    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
