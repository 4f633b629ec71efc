"""Repaints an emoji's picture in one colour, keeping its light and shade.

This is done once here, on the PNG, because an SVG filter does it again at every size that the game draws a sprite, and a
filter costs librsvg more than the whole rest of a sprite. The sums are those of the filter that it replaces: grey by
luminance, then that grey read along a ramp of three colours, from dark through the tint to light.
"""

import functools
import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_PALETTE, _RGB, _RGBA = 3, 2, 6
_CHANNELS = {_RGB: 3, _RGBA: 4}
_LUMINANCE = (0.213, 0.715, 0.072)


def _channels(colour):
    return [int(colour[index:index + 2], 16) for index in (1, 3, 5)]


def _ramp(dark, middle, light):
    """Each 8-bit channel's new value for each 8-bit grey."""
    stops = list(zip(_channels(dark), _channels(middle), _channels(light)))

    def along(grey, channel):
        position = grey / 255 * 2
        index = min(int(position), 1)
        low, high = stops[channel][index], stops[channel][index + 1]
        return round(low + (position - index) * (high - low))

    return [bytes(along(grey, channel) for grey in range(256)) for channel in range(3)]


def _grey(red, green, blue):
    return min(255, round(_LUMINANCE[0] * red + _LUMINANCE[1] * green + _LUMINANCE[2] * blue))


def _tint_colours(rgb, ramp, stride):
    """Repaints packed pixels of `stride` bytes whose first three are red, green and blue."""
    out = bytearray(rgb)
    for at in range(0, len(rgb) - 2, stride):
        grey = _grey(rgb[at], rgb[at + 1], rgb[at + 2])
        out[at], out[at + 1], out[at + 2] = ramp[0][grey], ramp[1][grey], ramp[2][grey]
    return bytes(out)


def _chunks(png):
    if not png.startswith(_SIGNATURE):
        raise ValueError("not a PNG")
    at = len(_SIGNATURE)
    while at < len(png):
        length, kind = struct.unpack_from(">I4s", png, at)
        yield kind, png[at + 8:at + 8 + length]
        at += 12 + length


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _paeth(left, up, up_left):
    estimate = left + up - up_left
    near_left, near_up, near_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if near_left <= near_up and near_left <= near_up_left:
        return left
    return up if near_up <= near_up_left else up_left


def _unfiltered_rows(data, width, height, stride):
    """The rows of a non-interlaced 8-bit picture, each a bytearray without its filter byte."""
    row_bytes = width * stride
    previous = bytearray(row_bytes)
    rows = []
    for y in range(height):
        start = y * (row_bytes + 1)
        kind, row = data[start], bytearray(data[start + 1:start + 1 + row_bytes])
        for x in range(row_bytes):
            left = row[x - stride] if x >= stride else 0
            up = previous[x]
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                row[x] = (row[x] + _paeth(left, up, previous[x - stride] if x >= stride else 0)) & 0xFF
            elif kind != 0:
                raise ValueError(f"unknown PNG filter {kind}")
        rows.append(row)
        previous = row
    return rows


@functools.cache
def tinted(png, dark, middle, light):
    """The PNG repainted along the ramp dark, middle, light (#RRGGBB each). Alpha and size stay as they are."""
    ramp = _ramp(dark, middle, light)
    chunks = list(_chunks(png))
    header = dict(chunks)[b"IHDR"]
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if colour_type == _PALETTE:
        return _SIGNATURE + b"".join(
            _chunk(kind, _tint_colours(data, ramp, 3) if kind == b"PLTE" else data) for kind, data in chunks)
    if colour_type not in _CHANNELS or depth != 8 or interlace:
        raise ValueError(f"cannot tint a PNG of colour type {colour_type}, depth {depth}, interlace {interlace}")

    stride = _CHANNELS[colour_type]
    rows = _unfiltered_rows(zlib.decompress(b"".join(data for kind, data in chunks if kind == b"IDAT")), width, height, stride)
    pixels = b"".join(b"\0" + _tint_colours(row, ramp, stride) for row in rows)
    kept = [(kind, data) for kind, data in chunks if kind not in (b"IDAT", b"IEND")]
    return _SIGNATURE + b"".join(_chunk(kind, data) for kind, data in kept) + _chunk(b"IDAT", zlib.compress(pixels, 9)) + \
        _chunk(b"IEND", b"")
