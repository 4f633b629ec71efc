"""Keeps stock emoji off the sprites that stand for the game's own things, once they are drawn in the kit's style."""

from pipeline.model import ContentError
from pipeline.rule_files import Run

# The content build puts each emoji's picture into its sprite as a PNG; a drawing in the kit's style holds none.
EMOJI_PICTURE = b"data:image/png;base64,"


def refuse_emoji(generic=(), drawn=None):
    """Stops the build at any sprite this rule file has emitted so far that shows an emoji, but the generic signs named.
    A file whose drawings stand among many generic signs names its drawings instead, and only they are held to it."""
    sprites = [item for item in Run.current.items if getattr(item, "kind", "") == "Sprite"]
    # A drawing named but never emitted would be guarded by nothing, so a misspelt name stops the build too.
    unknown = sorted(set(drawn or ()) - {item.name for item in sprites})
    if unknown:
        raise ContentError(Run.current.origin(), f"no sprite '{unknown[0]}' to hold to its drawing")
    for item in sprites:
        if item.name in generic or (drawn is not None and item.name not in drawn):
            continue
        if EMOJI_PICTURE in item.data:
            raise ContentError(item.origin, f"the sprite '{item.name}' is drawn in the kit's style, not shown as an emoji")
