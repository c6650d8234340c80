#!/usr/bin/env python3
"""Cut the cell font into slices for web pages, with their @font-face rules.

The whole cell font is 3.3 MB as WOFF2, far too much for a phone to fetch
before it can show one result. A browser fetches a face only when the page
shows a character in its unicode-range, so the font is cut into about a
hundred WOFF2 files, each a unicode-range of one @font-face rule of the same
family. A result then costs the slices of its characters, and a typical
result touches few, because the characters come in order of how often
they are written:

  - first the characters every result may hold whatever the text: ASCII,
    the ideographic space the columns are filled with, the separators of
    the decoration and the common punctuation, also in its upright forms;
  - then the Chinese characters by their counts in the Xiandai Hanyu Pinlu
    Cidian (Unihan's kHanyuPinlu). The result box shows traditional
    characters by default (繁体), so a traditional form takes the count of
    the simplified form the engine maps to it (text/traditional_pairs.tsv),
    and the simplified forms that mapping replaces follow in slices of their
    own: they appear only with 繁体 off;
  - then the characters Unihan rates by kFrequency, then the rest of the
    font in code point order, whose slices are long runs and so short rules.

Slices grow from 60 characters at the top to 300 in the rare tail. Each
file is named after a hash of its contents, so a page and its service worker
may keep a slice for good.

With --whole, the whole font (WOFF2) comes along too, as the family
"Guwen Cell Whole" without a unicode-range: Chromium picks a face for every
character, and a result of hundreds of thousands of characters, which
changes faces at nearly every one, takes it minutes to lay out; in one face
it takes a second. The page uses it for such results only.

Usage:
  gen_font_slices.py --font GuwenCell-Regular.otf --unihan DIR
                     --pairs text/traditional_pairs.tsv --out DIR --css FILE
                     [--whole GuwenCell-Regular.woff2]

DIR of --unihan holds Debian's Unihan_*.txt.bz2 (unicode-data).
"""

import argparse
import bz2
import hashlib
import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Guwen Cell"
# The characters any result may show, whatever the text.
ALWAYS = (
    [chr(c) for c in range(0x20, 0x7F)]
    + list("\u3000\u3001\u3002\u00b7\u00a4\u2191\u20ac")
    + list("，．：；！？（）《》〈〉「」『』【】“”‘’…—～")
    # The upright forms of brackets, quotation marks and dashes that text
    # set in columns may take.
    + [chr(c) for c in range(0xFE30, 0xFE45)]
)
# Slice sizes in characters, the most frequent first; the last size repeats
# until every character has its slice. Small slices where a text is sure to
# touch many, about 55 KB (300 characters) in the rare tail.
COUNTED_SIZES = [60] * 4 + [90] * 8 + [120] * 12 + [180] * 12 + [260]
SIMPLIFIED_SIZES = [120] * 8 + [260]
TAIL_SIZES = [300]


def read_unihan(directory, name, field):
    """The values of one Unihan field, by code point."""
    values = {}
    with bz2.open(os.path.join(directory, f"Unihan_{name}.txt.bz2"), "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, key, value = line.rstrip("\n").split("\t", 2)
            if key == field:
                values[int(code[2:], 16)] = value
    return values


def pinlu_counts(directory):
    """Each character's count over all its readings, e.g. "de5(75596) dì(157)"."""
    counts = {}
    for code, value in read_unihan(directory, "Readings", "kHanyuPinlu").items():
        counts[code] = sum(int(part[part.index("(") + 1 : part.index(")")]) for part in value.split())
    return counts


def traditional_pairs(path):
    """(simplified, traditional) code points of the engine's mapping."""
    pairs = []
    with open(path, encoding="utf-8") as lines:
        next(lines)
        for line in lines:
            source, target = line.split("\t")[:2]
            pairs.append((ord(source), ord(target)))
    return pairs


def frequency_order(covered, unihan, pairs_path):
    """Every covered code point, most frequent first (see the module's text)."""
    counts = pinlu_counts(unihan)
    rated = {code: int(value.split()[0]) for code, value in read_unihan(unihan, "DictionaryLikeData", "kFrequency").items()}
    pairs = traditional_pairs(pairs_path)
    replaced = {source for source, _ in pairs}
    shown = dict(counts)
    for source, target in pairs:
        shown[target] = shown.get(target, 0) + counts.get(source, 0)

    def rank(code, weights):
        # Counted characters first by count, then kFrequency's five grades,
        # then code point order.
        return (-weights.get(code, 0), rated.get(code, 6), code)

    always = [code for code in dict.fromkeys(map(ord, ALWAYS)) if code in covered]
    rest = sorted(covered - set(always) - replaced, key=lambda c: rank(c, shown))
    counted = [c for c in rest if shown.get(c, 0) > 0 or c in rated]
    tail = [c for c in rest if not (shown.get(c, 0) > 0 or c in rated)]
    simplified = sorted((covered & replaced) - set(always), key=lambda c: rank(c, counts))
    return always, counted, simplified, tail


def cut(codes, sizes):
    """codes in consecutive slices of the given sizes (the last repeats)."""
    slices = []
    at = 0
    while at < len(codes):
        size = sizes[min(len(slices), len(sizes) - 1)]
        slices.append(codes[at : at + size])
        at += size
    return slices


def unicode_range(codes):
    """A unicode-range value: runs of consecutive code points as ranges."""
    parts = []
    codes = sorted(codes)
    start = previous = codes[0]
    for code in codes[1:] + [None]:
        if code is not None and code == previous + 1:
            previous = code
            continue
        parts.append(f"U+{start:x}" if start == previous else f"U+{start:x}-{previous:x}")
        if code is not None:
            start = previous = code
    return ",".join(parts)


def subset_woff2(font_path, codes):
    options = subset.Options()
    options.flavor = "woff2"
    # The names carry the copyright and the licence, which every copy of
    # the font keeps.
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = []
    # The font's own date stays: a slice built again from the same font is
    # the same file, under the same name, and caches keep it.
    font = TTFont(font_path, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    data = io.BytesIO()
    font.flavor = "woff2"
    font.save(data)
    return data.getvalue()


def write_face(args, data, stem, family, extra):
    """Writes one face's file, named after its content so that a changed
    face is never taken from a cache, and returns its @font-face rule."""
    name = f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}.woff2"
    with open(os.path.join(args.out, name), "wb") as file:
        file.write(data)
    return (
        "@font-face {\n"
        f'    font-family: "{family}";\n'
        f'    src: url("{args.prefix}{name}") format("woff2");\n'
        "    font-display: block;\n"
        f"{extra}"
        "}\n"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--font", required=True)
    parser.add_argument("--unihan", required=True)
    parser.add_argument("--pairs", required=True)
    parser.add_argument("--out", required=True, help="folder of the slices")
    parser.add_argument("--css", required=True, help="the @font-face rules, addresses relative to the page")
    parser.add_argument("--prefix", default="fonts/", help="address of --out as the page sees it")
    parser.add_argument("--whole", help="the whole font as WOFF2, for long results")
    args = parser.parse_args()

    covered = set(TTFont(args.font, lazy=True).getBestCmap())
    always, counted, simplified, tail = frequency_order(covered, args.unihan, args.pairs)
    slices = [always] + cut(counted, COUNTED_SIZES) + cut(simplified, SIMPLIFIED_SIZES) + cut(tail, TAIL_SIZES)
    assert sum(map(len, slices)) == len(covered), "a character lost or doubled"

    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        if old.startswith("cell-") and old.endswith(".woff2"):
            os.remove(os.path.join(args.out, old))
    rules = []
    for index, codes in enumerate(slices):
        data = subset_woff2(args.font, codes)
        # A character its rule names but its file lacks would be drawn in a
        # fallback font even with the slice loaded.
        drawn = set(TTFont(io.BytesIO(data)).getBestCmap())
        assert drawn == set(codes), f"slice {index}: {sorted(set(codes) ^ drawn)[:10]}"
        rules.append(
            write_face(args, data, f"cell-{index:03d}", FAMILY,
                       f"    unicode-range: {unicode_range(codes)};\n")
        )
    if args.whole:
        with open(args.whole, "rb") as file:
            data = file.read()
        rules.append(write_face(args, data, "cell-whole", f"{FAMILY} Whole", ""))
    with open(args.css, "w", encoding="utf-8") as css:
        css.write(f"/* {len(slices)} slices of the cell font, written by tools/gen_font_slices.py. */\n")
        css.write("".join(rules))
    print(f"gen_font_slices: {len(slices)} slices of {len(covered)} characters", file=sys.stderr)


if __name__ == "__main__":
    main()
