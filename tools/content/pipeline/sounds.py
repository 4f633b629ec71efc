"""Renders sound recipes. Synthesis is slow, so the clips are kept in the user's cache folder for every checkout."""

import hashlib
import multiprocessing
import os
from pathlib import Path

from . import files
from .model import ContentError
from .rule_files import TOOLS


def _cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "talvenia-spa" / "sounds"


def _render(asset):
    try:
        return asset.data.wav()
    except Exception as error:
        raise ContentError(asset.origin, f"cannot render '{asset.name}': {error}") from None


def render(assets):
    """The assets with each recipe replaced by its WAV file."""
    synthesiser = b"".join(Path(path).read_bytes() for path in files.files_below(TOOLS / "synth"))
    version = hashlib.sha256(synthesiser).hexdigest()
    paths = [_cache_folder() / hashlib.sha256(f"{version}{it.data!r}".encode()).hexdigest() for it in assets]

    missing = {path: asset for path, asset in zip(paths, assets) if not path.exists()}
    if missing:
        with multiprocessing.get_context("fork").Pool() as pool:
            for path, wav in zip(missing, pool.imap(_render, missing.values())):
                files.write_atomically(path, wav)
    return [asset._replace(data=path.read_bytes()) for path, asset in zip(paths, assets)]
