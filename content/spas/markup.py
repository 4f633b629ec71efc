"""Small helpers for writing templates."""

from xml.sax.saxutils import quoteattr


def tag(kind, /, *children, **attributes):
    """An XML element. A tuple becomes a list of numbers, and None leaves the attribute out."""
    def written(value):
        if isinstance(value, tuple):
            return " ".join(f"{round(it, 3):g}" for it in value)
        return str(value).lower() if isinstance(value, bool) else str(value)

    text = "".join(f" {name}={quoteattr(written(value))}" for name, value in attributes.items() if value is not None)
    return f"<{kind}{text}>{''.join(children)}</{kind}>"


def template(name, root):
    return tag("Template", root, name=name)


def colours(palette):
    return {"main": palette.main, "accent": palette.accent, "wood": palette.wood}
