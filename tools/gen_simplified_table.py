#!/usr/bin/env python3
"""Generate the traditional-to-simplified replacements of text/simplified.cpp.

Writes text/simplified_pairs.inc (C++ initialisers, one per replacing cell,
sorted by source code) and text/simplified_pairs.tsv (the same pairs for
review: source, target, their bytes and the rule that gave the pair). With
--check it regenerates both in memory and fails when the committed files
differ. With --compare-opencc it compares the table with OpenCC's t2s
character mapping and fails when the differences are not those listed in
text/simplified_opencc.txt (--write-opencc writes that list). Either exits
with 77 (a skip for CTest) when the data it needs is not installed.

Data, all public and packaged in Debian:
  - the project's own simplified-to-traditional table,
    text/traditional_pairs.tsv (tools/gen_traditional_table.py);
  - Unihan (unicode-data): Unihan_Variants.txt, kSimplifiedVariant;
  - code page 936: Python's gbk codec, as for the traditional table;
  - for the comparison only: OpenCC's TSCharacters.ocd2 (libopencc-data),
    dumped by opencc_dict (opencc).

Rules, in order:
  1. inverse: every pair of the traditional table turned round, so that
     simplified(traditional(c)) == c for every cell c it replaces. Where two
     simplified characters share one traditional form (余 馀 餘, 咨 谘 諮,
     鲇 鲶 鯰), Unihan's first simplified variant among them is taken.
     Not turned round: the rows that take a rare variant form outside GB 2312
     to the common GB 2312 character (嘑 呼, 櫈 凳, 佪 徊...), and 噼 劈, which
     sends the onomatopoeic 噼 to 劈: turned round they would put 嘑 for every
     呼 and 噼 for every 劈. Those common characters stay as they are.
  2. unihan: every other code page 936 character with a kSimplifiedVariant
     takes the first variant that is in code page 936; none is taken when
     that first is the character itself (Unihan names it its own simplified
     form, as for 乾 and 著). Characters that are themselves simplified
     forms of rule 1 stay as they are, so the table maps no character twice.
  3. A target that is itself a source is followed to the end, so a text
     mapped once stays as it is when mapped again.
"""

import argparse
import bz2
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INC_PATH = os.path.join("text", "simplified_pairs.inc")
TSV_PATH = os.path.join("text", "simplified_pairs.tsv")
TRADITIONAL_TSV = os.path.join("text", "traditional_pairs.tsv")
OPENCC_PATH = os.path.join("text", "simplified_opencc.txt")
SKIP = 77
# Common characters the inverse leaves alone (see rule 1).
KEPT = "劈"


class MissingData(Exception):
    pass


def gbk_characters():
    chars = {}
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail == 0x7F:
                continue
            code = lead << 8 | trail
            try:
                chars[code] = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                pass
    return chars


def read_traditional(root):
    pairs = []
    with open(os.path.join(root, TRADITIONAL_TSV), encoding="utf-8") as f:
        next(f)
        for line in f:
            source, target = line.split("\t")[:2]
            pairs.append((source, target))
    return pairs


def read_simplified_variants(unihan_dir):
    path = os.path.join(unihan_dir, "Unihan_Variants.txt.bz2")
    if not os.path.exists(path):
        raise MissingData(f"{path} not found (Debian package unicode-data)")
    version = date = None
    variants = {}
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#"):
                if version is None and (m := re.match(r"#\s*Unicode version:\s*(\S+)", line)):
                    version = m.group(1)
                if date is None and (m := re.match(r"#\s*Date:\s*(\d{4}-\d{2}-\d{2})", line)):
                    date = m.group(1)
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] == "kSimplifiedVariant":
                variants[chr(int(parts[0][2:], 16))] = [
                    chr(int(item.split("<")[0][2:], 16)) for item in parts[2].split()
                ]
    return version, date, variants


def in_gb2312(code):
    return 0xB0 <= code >> 8 <= 0xF7 and 0xA1 <= code & 0xFF <= 0xFE


def not_turned_round(source, target, code_of):
    return target in KEPT or (in_gb2312(code_of[target]) and not in_gb2312(code_of[source]))


def build(root, unihan_dir):
    chars = gbk_characters()
    code_of = {c: code for code, c in chars.items()}
    version, date, variants = read_simplified_variants(unihan_dir)
    traditional = read_traditional(root)
    kept = {t for s, t in traditional if not_turned_round(s, t, code_of)}
    traditional = [(s, t) for s, t in traditional if t not in kept]

    mapping = {}  # source char -> (target char, origin)
    several = []  # (source, [candidates]) where a choice was made
    sources_of = collections.defaultdict(list)
    for source, target in traditional:
        sources_of[target].append(source)
    for target, sources in sources_of.items():
        if len(sources) == 1:
            mapping[target] = (sources[0], "inverse")
            continue
        ranked = [v for v in variants.get(target, []) if v in sources]
        chosen = ranked[0] if ranked else min(sources, key=lambda c: code_of[c])
        mapping[target] = (chosen, "inverse")
        several.append((target, sorted(sources, key=lambda c: c != chosen)))

    fixed = {source for source, _ in traditional} | kept
    for char in chars.values():
        if char in mapping or char in fixed or char not in variants:
            continue
        in_code_page = [v for v in variants[char] if v in code_of]
        if not in_code_page or in_code_page[0] == char:
            continue
        mapping[char] = (in_code_page[0], "unihan")
        if len(in_code_page) > 1:
            several.append((char, in_code_page))

    # Rule 3: follow chains to their end.
    for source in list(mapping):
        target, origin = mapping[source]
        seen = {source}
        while target in mapping and target not in seen:
            seen.add(target)
            target = mapping[target][0]
        mapping[source] = (target, origin)
    mapping = {s: v for s, v in mapping.items() if v[0] != s}

    by_code = {code_of[s]: (code_of[t], origin) for s, (t, origin) in mapping.items()}
    return dict(sorted(by_code.items())), chars, several, version, date


def verify(mapping, chars, root):
    problems = []
    code_of = {c: code for code, c in chars.items()}
    for source, target in read_traditional(root):
        if not_turned_round(source, target, code_of):
            if code_of[target] in mapping:
                problems.append(f"{target} is replaced")
            continue
        code_s = [c for c, ch in chars.items() if ch == source][0]
        code_t = [c for c, ch in chars.items() if ch == target][0]
        back = mapping.get(code_t, (code_t,))[0]
        if back != code_s and target not in "餘諮鯰":
            problems.append(f"{target} does not map back to {source}")
    for source, (target, _) in mapping.items():
        if target in mapping:
            problems.append(f"target {chars[target]} is replaced again")
    if problems:
        raise RuntimeError("generated table is inconsistent:\n  " + "\n  ".join(problems))


def render_inc(mapping, chars, version, date):
    counts = collections.Counter(origin for _, origin in mapping.values())
    lines = [
        "// Generated by tools/gen_simplified_table.py; do not edit.",
        "// Data: the inverse of traditional_pairs.tsv;",
        f"//   Unihan {version} ({date}): Unihan_Variants.txt (kSimplifiedVariant);",
        "//   code page 936 through Python's gbk codec.",
        "// Derived from Unicode, Inc.'s data: its notice is in simplified_pairs.NOTICE.",
        f"// {len(mapping)} replacing cells: inverse {counts['inverse']},"
        f" unihan {counts['unihan']}.",
    ]
    for source, (target, _) in mapping.items():
        lines.append(f"{{0x{source:04X}, 0x{target:04X}}},  // {chars[source]} {chars[target]}")
    return "\n".join(lines) + "\n"


def render_tsv(mapping, chars):
    lines = ["source\ttarget\tsource_bytes\ttarget_bytes\torigin"]
    for source, (target, origin) in mapping.items():
        lines.append(
            f"{chars[source]}\t{chars[target]}\t{source >> 8:02X} {source & 0xFF:02X}"
            f"\t{target >> 8:02X} {target & 0xFF:02X}\t{origin}"
        )
    return "\n".join(lines) + "\n"


def opencc_characters():
    """OpenCC's t2s character table as {char: first candidate}."""
    tool = shutil.which("opencc_dict")
    path = "/usr/share/opencc/TSCharacters.ocd2"
    if tool is None or not os.path.exists(path):
        raise MissingData("opencc_dict or TSCharacters.ocd2 not found (Debian packages opencc, "
                          "libopencc-data)")
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "ts.txt")
        subprocess.run([tool, "-i", path, "-o", out, "-f", "ocd2", "-t", "text"], check=True,
                       capture_output=True)
        table = {}
        with open(out, encoding="utf-8") as f:
            for line in f:
                key, values = line.rstrip("\n").split("\t")
                if len(key) == 1:
                    table[key] = values.split()[0]
        return table


# Why a character is mapped differently, in the order the reasons are tried.
REASONS = [
    ("corner-brackets", "the corner brackets go back to the quotation marks the traditional "
                        "table turned into them; OpenCC keeps punctuation"),
    ("not-in-code-page", "OpenCC's simplified form is not in code page 936"),
    ("inverse", "the inverse of the traditional table, chosen for the round trip; OpenCC "
                "leaves the character or maps it otherwise (its phrases decide in context)"),
    ("unihan", "Unihan's first simplified variant, where OpenCC has another or none"),
    ("opencc-only", "OpenCC maps a character that neither the traditional table nor Unihan's "
                    "kSimplifiedVariant maps"),
]


def opencc_differences(mapping, chars):
    code_of = {c: code for code, c in chars.items()}
    opencc = opencc_characters()
    found = collections.defaultdict(list)
    for code, char in sorted(chars.items()):
        ours = chars[mapping[code][0]] if code in mapping else char
        theirs = opencc.get(char, char)
        if ours == theirs:
            continue
        if char in "「」『』":
            reason = "corner-brackets"
        elif theirs not in code_of and code not in mapping:
            reason = "not-in-code-page"
        elif code in mapping:
            reason = mapping[code][1]
        else:
            reason = "opencc-only"
        found[reason].append(char)
    return found


def render_opencc(found):
    total = sum(len(v) for v in found.values())
    lines = [
        "# Generated by tools/gen_simplified_table.py --write-opencc; do not edit.",
        "# Characters of code page 936 that the simplified table maps otherwise than",
        "# OpenCC's t2s character table (TSCharacters, its first candidate), by reason.",
        f"# {total} differences.",
    ]
    for reason, text in REASONS:
        chars = found.get(reason, [])
        lines.append(f"{reason}\t{len(chars)}\t{text}")
        for start in range(0, len(chars), 40):
            lines.append("\t" + "".join(chars[start:start + 40]))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--compare-opencc", action="store_true")
    parser.add_argument("--write-opencc", action="store_true")
    parser.add_argument("--unihan-dir", default="/usr/share/unicode")
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    checking = args.check or args.compare_opencc
    try:
        mapping, chars, several, version, date = build(args.root, args.unihan_dir)
        verify(mapping, chars, args.root)
        outputs = {}
        if not args.compare_opencc:
            outputs[INC_PATH] = render_inc(mapping, chars, version, date)
            outputs[TSV_PATH] = render_tsv(mapping, chars)
        if args.compare_opencc or args.write_opencc:
            outputs[OPENCC_PATH] = render_opencc(opencc_differences(mapping, chars))
    except MissingData as missing:
        print(f"gen_simplified_table: {missing}", file=sys.stderr)
        return SKIP if checking else 1

    if checking:
        failed = False
        for relative, generated in outputs.items():
            try:
                with open(os.path.join(args.root, relative), encoding="utf-8") as f:
                    committed = f.read()
            except FileNotFoundError:
                committed = ""
            if committed != generated:
                failed = True
                print(f"{relative} differs from what the data gives:", file=sys.stderr)
                print(generated if relative == OPENCC_PATH else "", file=sys.stderr)
        if failed:
            print("Run tools/gen_simplified_table.py (--write-opencc) to regenerate.",
                  file=sys.stderr)
            return 1
        if args.compare_opencc:
            print(outputs[OPENCC_PATH])
        else:
            print(f"simplified table matches the data ({len(mapping)} replacing cells)")
        return 0

    for relative, text in outputs.items():
        with open(os.path.join(args.root, relative), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"wrote {', '.join(outputs)}: {len(mapping)} replacing cells")
    print("several simplified forms, the first taken:")
    for source, candidates in several:
        print(f"  {source}: {' '.join(candidates)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
