"""Writes template elements, for the rules that build the figures."""


def numbers(value):
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, (tuple, list)):
        return " ".join(numbers(each) for each in value)
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    written = "".join(f' {key}="{numbers(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def _primitive(tag):
    def write(size, at, color, turn=None, **more):
        return element(tag, size=size, position=at, color=color, rotation=turn, **more)

    return write


box, capsule, cone, cylinder, dome, sphere, torus = map(
    _primitive, ["Box", "Capsule", "Cone", "Cylinder", "Dome", "Sphere", "Torus"]
)


def part(name, *children, at=None, turn=None, **more):
    """A rigid piece that can move or be hidden."""
    return element("Model", *children, name=name, position=at, rotation=turn, **more)


def hidden(name, *children, **more):
    return part(name, *children, active=False, **more)


def node(name, *children, at=None, turn=None, **more):
    return element("Node", *children, name=name, position=at, rotation=turn, **more)


def pair(make):
    """What `make` gives for the left side (-1) and the right (1)."""
    return make(-1) + make(1)


def side_name(side):
    return "Left" if side < 0 else "Right"


def figure(name, controller, shadow, *children, scale=None):
    """The frame that people and pets share. Clips move "Rig" to shake or lift the whole, whatever its pose."""
    shade = part("Shadow", element("BlobShadow", size=shadow, position=(0, 0.01, 0)))
    root = node(name, shade, node("Rig", *children, scale=scale), component="Animator", controller=controller)
    return element("Template", root, name=name)
