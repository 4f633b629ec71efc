"""Keeps stock emoji off the sprites that stand for the game's own things, once they are drawn in the kit's style."""

from pipeline.model import ContentError
from pipeline.rule_files import Run

# The content build puts each emoji's picture into its sprite as a PNG; a drawing in the kit's style holds none.
EMOJI_PICTURE = b"data:image/png;base64,"


def refuse_emoji(generic=()):
    """Stops the build at any sprite this rule file has emitted so far that shows an emoji, but the generic signs named."""
    for item in Run.current.items:
        if getattr(item, "kind", "") == "Sprite" and item.name not in generic and EMOJI_PICTURE in item.data:
            raise ContentError(item.origin, f"the sprite '{item.name}' is drawn in the kit's style, not shown as an emoji")
