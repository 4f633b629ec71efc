"""The theme's colours and helpers that write SVG. Shapes return fragments; svg(), panel() and icon() whole sprites."""

import hashlib
import math
from xml.sax.saxutils import escape, quoteattr

CREAM = "#FFF6EC"
TEAL = "#2FB5A8"
CORAL = "#FF7A6B"
GREEN = "#6CC24A"
GOLD = "#FFC23C"
PLUM = "#5A3550"
WHITE = "#FFFFFF"
SKY = "#5DB9F0"
LILAC = "#A98BE8"
PINK = "#FF9EC4"
GREY = "#B9AFB6"


def _channels(colour):
    return [int(colour[index:index + 2], 16) for index in (1, 3, 5)]


def mix(colour, other, amount):
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in zip(_channels(colour), _channels(other)))


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.25):
    """Shades lean towards the theme's plum, which keeps them warm."""
    return mix(colour, "#3A1F36", amount)


class Definition:
    """A gradient or a filter. Pass it as an attribute's value: the element brings its definition along."""

    def __init__(self, tag, body, attributes=""):
        self.id = "d" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:8]
        self.markup = f'<defs><{tag} id="{self.id}" {attributes}>{body}</{tag}></defs>'

    def __str__(self):
        return f"url(#{self.id})"


def _stops(colours):
    return "".join(
        element("stop", offset=index / (len(colours) - 1), stop_color=colour[:7], stop_opacity=int(colour[7:] or "FF", 16) / 255)
        for index, colour in enumerate(colours)
    )


def gradient(*colours, horizontal=False):
    """Evenly spaced #RRGGBB or #RRGGBBAA colours, from the top or from the left."""
    return Definition("linearGradient", _stops(colours), f'x2="{int(horizontal)}" y2="{int(not horizontal)}"')


def radial(*colours):
    """Evenly spaced colours, from the centre outwards."""
    return Definition("radialGradient", _stops(colours))


def glossy(colour):
    """The theme's usual fill: the colour, lit from above."""
    return gradient(lighter(colour), colour)


def _filter(body):
    return Definition("filter", body, 'x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB"')


def shadow(blur=4, drop=4, opacity=0.3):
    """A `filter` that casts a soft shadow."""
    return _filter(
        element("feGaussianBlur", stdDeviation=blur)
        + element("feOffset", dy=drop, result="shape")
        + element("feFlood", flood_color=PLUM, flood_opacity=opacity)
        + element("feComposite", in2="shape", operator="in")
        + element("feMerge", "<feMergeNode/>", '<feMergeNode in="SourceGraphic"/>')
    )


def tint_ramp(colour):
    """The three colours, dark, `colour` and light, along which a tinted picture's greys are repainted."""
    return darker(colour, 0.7), colour, lighter(colour, 0.85)


def element(tag, *children, **attributes):
    """Any SVG element. An underscore in an attribute's name stands for a hyphen, and None leaves it out."""
    definitions = "".join(it.markup for it in attributes.values() if isinstance(it, Definition))
    written = "".join(
        f" {name.replace('_', '-')}={quoteattr(f'{value:.5g}' if isinstance(value, float) else str(value))}"
        for name, value in attributes.items() if value is not None
    )
    return f"{definitions}<{tag}{written}>{''.join(children)}</{tag}>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(outline, fill="none", **attributes):
    return element("path", d=outline, fill=fill, **{"stroke_linejoin": "round", "stroke_linecap": "round", **attributes})


def star(x, y, radius, fill, points=5, inner=0.5, **attributes):
    def corner(index):
        angle, reach = math.pi * index / points, radius * (inner if index % 2 else 1)
        return f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}"

    return path("M" + "L".join(map(corner, range(2 * points))) + "Z", fill, **attributes)


def label(text, x, y, size, fill=WHITE, outline=None):
    """Text centred on a point. It is not translated, so keep to numbers and signs."""
    style = dict(x=x, y=y + size * 0.35, font_family="Quicksand", font_weight="bold", font_size=size, text_anchor="middle")
    edge = element("text", escape(text), fill=outline, stroke=outline, stroke_width=size * 0.2, stroke_linejoin="round", **style)
    return (edge if outline else "") + element("text", escape(text), fill=fill, **style)


def emoji(glyph, x, y, size, tint=None, **attributes):
    """A colour emoji that fills a square of that size around the point, repainted in `tint` by the content build."""
    width = size * 136 / 128  # The font's pictures have a narrow margin on either side.
    link = f"emoji:{glyph}" + (f"?tint={','.join(tint_ramp(tint))}" if tint else "")
    return group(element("image", href=link, x=x - width / 2, y=y - size / 2, width=width, height=size), **attributes)


def svg(width, height, *children, slice=None, sharpest=None):
    """A whole sprite. `slice` is its nine-slice border: one number, or (left, bottom, right, top). A picture without fine
    detail, a gradient say, gives `sharpest`: the most pixels to a unit worth drawing it at, beyond which the game stretches it."""
    borders = (slice,) * 4 if isinstance(slice, (int, float)) else slice
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=f"0 0 {width} {height}", data_slice=borders and " ".join(map(str, borders)), data_sharpest=sharpest)


def panel(fill=CREAM, radius=32, outline=None, outline_width=4, lip=0, lip_colour=None, soft_shadow=False):
    """A nine-sliced rounded panel. A `lip` is the darker edge below a button's face."""
    margin = 16 if soft_shadow else outline_width / 2 if outline else 0
    border = math.ceil(radius + margin)
    side = 2 * border + 8
    face = side - 2 * margin
    lip_colour = lip_colour or darker(fill if isinstance(fill, str) else GREY)
    shapes = group(
        rect(margin, margin + lip, face, face, lip_colour, radius) if lip else "",
        rect(margin, margin, face, face, fill, radius, stroke=outline, stroke_width=outline and outline_width),
        filter=shadow() if soft_shadow else None,
    )
    return svg(side, side + lip, shapes, slice=(border, border + lip, border, border))


def icon(glyph, size=128, *, tint=None, disc=None, badge=None, badge_colour=CORAL):
    """An emoji icon: repainted in `tint`, set on a `disc` of a colour, with a corner `badge` (an emoji or a short text)."""
    centre, corner = size / 2, size * 0.77
    parts = []
    if disc:
        parts.append(circle(centre, centre, size * 0.47, glossy(disc), stroke=WHITE, stroke_width=size * 0.04))
    parts.append(emoji(glyph, centre, centre, size * (0.64 if disc else 0.94), tint))
    if badge and max(badge) > "\u2000":
        parts.append(emoji(badge, corner, corner, size * 0.44))
    elif badge:
        # A text badge sits at the top corner: an amount is written under or over the foot of a reward's icon.
        top = size - corner
        parts.append(circle(corner, top, size * 0.2, glossy(badge_colour), stroke=WHITE, stroke_width=size * 0.03))
        parts.append(label(badge, corner, top, size * min(0.28, 0.5 / len(badge))))
    return svg(size, size, *parts)
