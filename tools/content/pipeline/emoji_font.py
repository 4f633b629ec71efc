"""Takes pictures out of the installed colour emoji font, because librsvg draws emoji text as black outlines."""

import functools
import struct
from pathlib import Path

FONT_FILE = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
_EMOJI_STYLE_SELECTOR = "\ufe0f"
_LIGATURE_LOOKUP = 4


class EmojiFont:
    """Reads the OpenType tables cmap (characters), GSUB (sequences such as flags) and CBLC with CBDT (PNG files)."""

    def __init__(self, data):
        self.data = data
        records = (self._read("4s4xI", 12 + 16 * index) for index in range(self._short(4)))
        self.tables = {tag.decode(): offset for tag, offset in records}
        self.glyph_of = dict(self._characters())
        self.ligatures = dict(self._ligatures())

    def png(self, emoji):
        """The emoji's picture, or None when the font has none."""
        glyphs = tuple(self.glyph_of.get(ord(it)) for it in emoji.replace(_EMOJI_STYLE_SELECTOR, ""))
        glyph = glyphs[0] if len(glyphs) == 1 else self.ligatures.get(glyphs)
        return glyph and self._picture(glyph)

    def _read(self, layout, at):
        return struct.unpack_from(f">{layout}", self.data, at)

    def _short(self, at):
        return self._read("H", at)[0]

    def _children(self, table, count_at=0):
        """The positions of a table's counted list of 16-bit offsets."""
        return [table + offset for offset in self._read(f"{self._short(table + count_at)}H", table + count_at + 2)]

    def _characters(self):
        cmap = self.tables["cmap"]
        for index in range(self._short(cmap + 2)):
            table = cmap + self._read("I", cmap + 8 + 8 * index)[0]
            if self._short(table) == 12:
                for group in range(self._read("I", table + 12)[0]):
                    first, last, glyph = self._read("III", table + 16 + 12 * group)
                    yield from ((code, glyph + code - first) for code in range(first, last + 1))

    def _covered_glyphs(self, coverage):
        layout, count = self._read("HH", coverage)
        if layout == 1:
            return self._read(f"{count}H", coverage + 4)
        ranges = (self._read("HH", coverage + 4 + 6 * index) for index in range(count))
        return [glyph for first, last in ranges for glyph in range(first, last + 1)]

    def _ligatures(self):
        gsub = self.tables["GSUB"]
        lookups = [it for it in self._children(gsub + self._short(gsub + 8)) if self._short(it) == _LIGATURE_LOOKUP]
        for table in (table for lookup in lookups for table in self._children(lookup, 4)):
            for first, ligature_set in zip(self._covered_glyphs(table + self._short(table + 2)), self._children(table, 4)):
                for ligature in self._children(ligature_set):
                    glyph, length = self._read("HH", ligature)
                    yield (first, *self._read(f"{length - 1}H", ligature + 4)), glyph

    def _picture(self, glyph):
        offset, _, count = self._read("III", self.tables["CBLC"] + 8)
        ranges = self.tables["CBLC"] + offset
        for index in range(count):
            first, last, offset = self._read("HHI", ranges + 8 * index)
            if first <= glyph <= last:
                pictures = self.tables["CBDT"] + self._read("I", ranges + offset + 4)[0]
                record = pictures + self._read("I", ranges + offset + 8 + 4 * (glyph - first))[0]
                return self.data[record + 9:record + 9 + self._read("5xI", record)[0]]
        return None


@functools.cache
def installed():
    return EmojiFont(FONT_FILE.read_bytes())
