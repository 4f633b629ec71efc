"""Where a folder's assets go, as its bundle.cfg and those of the folders above it say."""

from typing import NamedTuple

from . import catalog
from .model import ContentError, Origin

SETTINGS_FILE = "bundle.cfg"


class Destination(NamedTuple):
    bundle: str = ""
    atlas: str = ""

    def overridden(self, bundle=None, atlas=None):
        """An atlas belongs to its bundle, so naming another bundle drops the inherited atlas."""
        if bundle:
            return Destination(bundle, atlas or "")
        return Destination(self.bundle, atlas or self.atlas)

    def with_settings(self, file, text):
        settings = {}
        for number, line in enumerate(text.splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            key, _, value = (part.strip() for part in line.partition("="))
            if key not in self._fields or not value:
                raise ContentError(Origin(file, number), "expected 'bundle = NAME' or 'atlas = NAME'")
            settings[key] = value
        return self.overridden(**settings)

    def for_data(self):
        return self.bundle or catalog.TEMPLATE_BUNDLE

    def for_sprite(self, origin):
        """The bundle and the atlas, which is empty for a sprite that only templates use."""
        bundle = catalog.BUNDLE_OF_ATLAS.get(self.atlas) or self.bundle or catalog.INTERFACE_BUNDLE
        if bundle != catalog.INTERFACE_BUNDLE:
            return bundle, self.atlas
        if self.atlas and self.atlas not in catalog.INTERFACE_ATLASES:
            raise ContentError(origin, f"the game loads no atlas '{self.atlas}' from the bundle '{bundle}'")
        return bundle, self.atlas or catalog.DEFAULT_ATLAS
