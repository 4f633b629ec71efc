"""Groups assets into bundles and packs a bundle into its zip file."""

import hashlib
import io
import re
import zipfile

from . import catalog
from .model import ContentError

_BUNDLE_NAME = re.compile(r"[a-z0-9_]+")


def group(assets):
    """Bundle name -> entry name -> bytes, with the atlases and with the required bundles that are still empty."""
    bundles = {name: {} for name in catalog.REQUIRED}
    atlases = {(bundle, atlas): [] for atlas, bundle in catalog.BUNDLE_OF_ATLAS.items()}
    origins = {}
    for asset in assets:
        if not _BUNDLE_NAME.fullmatch(asset.bundle):
            raise ContentError(asset.origin, f"'{asset.bundle}' is no bundle name: use a-z, 0-9 and _")
        entry = f"{asset.kind}/{asset.name}"
        if first := origins.get((asset.bundle, entry)):
            raise ContentError(asset.origin, f"the bundle '{asset.bundle}' already has '{asset.name}', from {first}")
        origins[asset.bundle, entry] = asset.origin
        bundles.setdefault(asset.bundle, {})[entry] = asset.data
        if asset.atlas:
            atlases.setdefault((asset.bundle, asset.atlas), []).append(asset.name)
    for (bundle, atlas), sprites in atlases.items():
        bundles[bundle][f"SpriteAtlas/{atlas}"] = "".join(f"{name}\n" for name in sorted(sprites)).encode()
    return {name: dict(sorted(entries.items())) for name, entries in sorted(bundles.items())}


def digest(entries):
    """The bundle's published CRC text. It depends on the entries alone, so it is known without packing them."""
    hasher = hashlib.sha1()
    for name, data in entries.items():
        hasher.update(f"{name}\0{len(data)}\0".encode())
        hasher.update(data)
    return hasher.hexdigest()[:16]


def pack(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries.items():
            # Sound barely shrinks, and would have to be inflated at every start.
            method = zipfile.ZIP_STORED if name.startswith("AudioClip/") else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), data, method)
    return buffer.getvalue()
