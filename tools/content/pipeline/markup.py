"""Checks SVG sprites and splits XML sources into assets."""

import base64
import re
from xml.parsers import expat

from . import emoji_font, emoji_tint
from .model import Asset, ContentError, Origin

_TAG = re.compile(rb"""<(?:[^>"']|"[^"]*"|'[^']*')*>""")
_EMOJI_LINK = re.compile(rb'(?<=href=")emoji:([^"]*)')
_COLOUR = re.compile(r"#[0-9A-Fa-f]{6}")
_NUMBER = re.compile(r"\d+(\.\d+)?")
_SLICE = re.compile(r"\s*(\d+(\.\d+)?\s+){3}\d+(\.\d+)?\s*")


def _parse(parser, data, origin_of_line):
    try:
        parser.Parse(data, True)
    except expat.ExpatError as error:
        raise ContentError(origin_of_line(error.lineno), f"bad XML: {expat.ErrorString(error.code)}") from None


def _with_emoji_pictures(data, origin_of_line):
    """Puts each linked emoji's picture in place, repainted when the link asks for a tint ("emoji:G?tint=#dark,#mid,#light")."""
    def picture(link):
        origin = origin_of_line(data.count(b"\n", 0, link.start()) + 1)
        if not emoji_font.FONT_FILE.exists():
            raise ContentError(origin, "emoji need the package fonts-noto-color-emoji")
        glyph, _, tint = link[1].decode().partition("?tint=")
        png = emoji_font.installed().png(glyph)
        if not png:
            raise ContentError(origin, f"the emoji font has no '{glyph}'")
        if tint:
            ramp = tint.split(",")
            if len(ramp) != 3 or not all(_COLOUR.fullmatch(it) for it in ramp):
                raise ContentError(origin, f"the tint of '{glyph}' must be three colours #RRGGBB, not '{tint}'")
            png = emoji_tint.tinted(png, *ramp)
        return b"data:image/png;base64," + base64.b64encode(png)

    return _EMOJI_LINK.sub(picture, data)


def sprite_asset(name, data, destination, origin_of_line):
    elements = []
    parser = expat.ParserCreate()
    parser.StartElementHandler = lambda tag, attributes: elements.append((tag, attributes))
    _parse(parser, data, origin_of_line)

    origin = origin_of_line(1)
    tag, attributes = elements[0]
    if tag != "svg" or not ("viewBox" in attributes or {"width", "height"} <= attributes.keys()):
        raise ContentError(origin, f"the sprite '{name}' needs an <svg> root with a size")
    if not _SLICE.fullmatch(attributes.get("data-slice", "0 0 0 0")):
        raise ContentError(origin, f"data-slice of '{name}' must be four numbers: left bottom right top")
    sharpest = attributes.get("data-sharpest")
    if sharpest is not None and not (_NUMBER.fullmatch(sharpest) and float(sharpest) > 0):
        raise ContentError(origin, f"data-sharpest of '{name}' must be a number of pixels to a unit above 0")
    if any(tag == "feDropShadow" for tag, _ in elements):
        raise ContentError(origin, f"librsvg draws nothing through the feDropShadow of '{name}'; see art.shadow")
    bundle, atlas = destination.for_sprite(origin)
    return Asset(origin, bundle, "Sprite", name, _with_emoji_pictures(data, origin_of_line), atlas)


def xml_assets(data, destination, origin_of_line):
    """One asset for each child of <Assets>. Its text is kept as written, so that the game can report lines."""
    assets = []
    open_elements = []
    parser = expat.ParserCreate()

    def start(tag, attributes):
        origin = origin_of_line(parser.CurrentLineNumber)
        if not open_elements and tag != "Assets":
            raise ContentError(origin, "the root element must be <Assets>")
        if len(open_elements) == 1 and not attributes.get("name"):
            raise ContentError(origin, f"<{tag}> needs a name")
        open_elements.append((origin, attributes, parser.CurrentByteIndex))

    def end(_tag):
        origin, attributes, begin = open_elements.pop()
        if len(open_elements) != 1:
            return
        last_tag = _TAG.match(data, begin)
        if not last_tag.group().endswith(b"/>"):
            last_tag = _TAG.match(data, parser.CurrentByteIndex)
        text = f"<!-- {origin} -->\n".encode() + data[begin:last_tag.end()]
        bundle = destination.overridden(attributes.get("bundle")).for_data()
        assets.append(Asset(origin, bundle, "Xml", attributes["name"], text))

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    _parse(parser, data, origin_of_line)
    return assets
