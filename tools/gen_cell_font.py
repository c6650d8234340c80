#!/usr/bin/env python3
"""Derive the cell font of the text boxes: every character as wide as its bytes.

The layouts count in bytes and put a two-byte character under two one-byte
ones, so the boxes need a font in which every one-byte character advances
exactly half an em and every two-byte character exactly one em. No installed
font keeps that promise for all of GBK (the CJK fonts give "·", "¤", "°" and
the Greek capitals half a cell), so this script builds one:

  - the characters: printable ASCII and "€" (0x80, the one byte the text
    boundary also writes for it) as one-byte characters, and every two-byte
    code that Python's gbk codec defines (21,791 codes; ICU's GBK, which the
    program's boundary uses, agrees on every one of them);
  - the outlines: from Noto Sans Mono CJK SC (the face is picked by name from
    the collection), and for the few characters that font lacks (only "≦",
    A8 93) from a second font, scaled to the same em;
  - the widths: 500 or 1000 units of 1000; an outline whose advance was
    different is moved so that it stands centred in its new cell, as it stood
    centred in its old one;
  - the font itself: built afresh with fontTools' FontBuilder, so nothing of
    the source comes along unasked: no substitution or positioning features
    (kerning would move the cells), no vertical tables, no hints (the outlines
    are redrawn; hints of the old positions would be wrong).

It gets its own family name, as the SIL Open Font License asks of a modified
font (and so that Qt can never take the installed original for it), and its
name table names the inputs: each source font with the Debian package and
version it came from, which this script reads with dpkg-query.

Usage:
  gen_cell_font.py --primary FILE FACE PACKAGE --fallback FILE FACE PACKAGE
                   --otf OUT.otf

For web pages, fontTools' own compressor makes the WOFF2 copy of OUT.otf
(python3 -m fontTools.ttLib.woff2 compress), as the build does.
"""

import argparse
import subprocess
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection, TTFont

FAMILY = "Guwen Cell"
STYLE = "Regular"
PS_NAME = "GuwenCell-Regular"
VERSION = "1.000"
UNITS_PER_EM = 1000
HALF_CELL = UNITS_PER_EM // 2
FULL_CELL = UNITS_PER_EM
# What the program's text boundary writes as the single byte 0x80.
EURO = "\u20ac"


def cell_characters():
    """Map every character of the table to its byte count, 1 or 2."""
    widths = {chr(code): 1 for code in range(0x20, 0x7F)}
    widths[EURO] = 1
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            try:
                text = bytes((lead, trail)).decode("gbk")
            except UnicodeDecodeError:
                continue
            if len(text) == 1:
                widths[text] = 2
    return widths


def open_face(path, face):
    """The font named `face` (full name) in a font file or collection."""
    fonts = TTCollection(path, lazy=True).fonts if path.endswith(".ttc") else [TTFont(path, lazy=True)]
    for font in fonts:
        if font["name"].getDebugName(4) == face:
            return font
    names = ", ".join(str(font["name"].getDebugName(4)) for font in fonts)
    sys.exit(f"gen_cell_font: no face named {face!r} in {path} (it has: {names})")


def package_version(package):
    """The installed version of a Debian package, as dpkg knows it."""
    try:
        result = subprocess.run(
            ["dpkg-query", "-W", "-f=${Version}", package],
            capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return "version unknown"
    return result.stdout.strip() or "version unknown"


class Source:
    """One input font: its outlines, scaled to this font's em."""

    def __init__(self, path, face, package):
        self.font = open_face(path, face)
        self.face = face
        self.package = package
        self.version = package_version(package)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.scale = UNITS_PER_EM / self.font["head"].unitsPerEm

    def describe(self):
        return f"{self.face} (Debian package {self.package} {self.version})"

    def draw_in_cell(self, char, cell_width, pen):
        """Draw `char` centred in a cell of `cell_width` units; False if absent."""
        name = self.cmap.get(ord(char))
        if name is None:
            return False
        self.draw_glyph(name, cell_width, pen)
        return True

    def draw_glyph(self, name, cell_width, pen):
        glyph = self.glyphs[name]
        shift = (cell_width - glyph.width * self.scale) / 2
        # Components are resolved here: the new font has none.
        outline = DecomposingRecordingPen(self.glyphs)
        glyph.draw(outline)
        outline.replay(TransformPen(pen, (self.scale, 0, 0, self.scale, shift, 0)))


def build_font(sources):
    primary = sources[0]
    glyph_order = []
    cmap = {}
    char_strings = {}
    metrics = {}

    def add_glyph(name, width, recording):
        bounds = BoundsPen(None)
        recording.replay(bounds)
        char_pen = T2CharStringPen(width, None)
        recording.replay(char_pen)
        char_strings[name] = char_pen.getCharString()
        metrics[name] = (width, round(bounds.bounds[0]) if bounds.bounds else 0)
        glyph_order.append(name)

    # A character no box can show is drawn as the source's own box, a full cell.
    notdef = RecordingPen()
    primary.draw_glyph(".notdef", FULL_CELL, notdef)
    add_glyph(".notdef", FULL_CELL, notdef)

    missing = []
    for char, byte_count in sorted(cell_characters().items(), key=lambda item: ord(item[0])):
        width = HALF_CELL * byte_count
        recording = RecordingPen()
        if not any(source.draw_in_cell(char, width, recording) for source in sources):
            missing.append(char)
            continue
        name = f"uni{ord(char):04X}"
        add_glyph(name, width, recording)
        cmap[ord(char)] = name
    if missing:
        listing = " ".join(f"U+{ord(char):04X}" for char in missing)
        sys.exit(f"gen_cell_font: no source font has {len(missing)} character(s): {listing}")

    builder = FontBuilder(UNITS_PER_EM, isTTF=False)
    # Built from fixed inputs, the font must come out byte for byte the same.
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(glyph_order)
    builder.setupCharacterMap(cmap)
    builder.setupCFF(PS_NAME, {"FullName": f"{FAMILY} {STYLE}", "FamilyName": FAMILY},
                     char_strings, {})
    builder.setupHorizontalMetrics(metrics)

    source_head = primary.font["head"]
    builder.setupHead(unitsPerEm=UNITS_PER_EM, created=source_head.created,
                      modified=source_head.modified, fontRevision=float(VERSION))
    hhea = primary.font["hhea"]
    builder.setupHorizontalHeader(ascent=hhea.ascent, descent=hhea.descent, lineGap=hhea.lineGap)
    os2 = primary.font["OS/2"]
    builder.setupOS2(
        sTypoAscender=os2.sTypoAscender, sTypoDescender=os2.sTypoDescender,
        sTypoLineGap=os2.sTypoLineGap, usWinAscent=os2.usWinAscent,
        usWinDescent=os2.usWinDescent, sxHeight=os2.sxHeight, sCapHeight=os2.sCapHeight,
        usWeightClass=os2.usWeightClass, fsType=0, achVendID="NONE",
        # Latin 1 and Chinese (PRC) code pages
        ulCodePageRange1=(1 << 0) | (1 << 18), ulCodePageRange2=0)
    builder.setupPost(isFixedPitch=0, underlinePosition=primary.font["post"].underlinePosition,
                      underlineThickness=primary.font["post"].underlineThickness)

    inputs = "; ".join(source.describe() for source in sources)
    copyrights = " ".join(" ".join(str(source.font["name"].getDebugName(0)).split())
                          for source in sources)
    builder.setupNameTable({
        "copyright": copyrights,
        "familyName": FAMILY,
        "styleName": STYLE,
        "uniqueFontIdentifier": f"{VERSION};{PS_NAME}",
        "fullName": f"{FAMILY} {STYLE}",
        "version": f"Version {VERSION}",
        "psName": PS_NAME,
        "description": (
            "Every one-byte GBK character half an em wide and every two-byte one a whole em, "
            f"so that text counted in bytes stands in columns. Derived from: {inputs}."),
        "licenseDescription": (
            "Modified from fonts under the SIL Open Font License 1.1 and the Bitstream Vera "
            "licence; the licence texts come with this font."),
        "licenseInfoURL": "https://openfontlicense.org",
    }, mac=False)
    return builder.font


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--primary", nargs=3, required=True, metavar=("FILE", "FACE", "PACKAGE"))
    parser.add_argument("--fallback", nargs=3, action="append", default=[],
                        metavar=("FILE", "FACE", "PACKAGE"))
    parser.add_argument("--otf", required=True)
    args = parser.parse_args()

    sources = [Source(*args.primary)] + [Source(*fallback) for fallback in args.fallback]
    font = build_font(sources)
    font.save(args.otf)


if __name__ == "__main__":
    main()
