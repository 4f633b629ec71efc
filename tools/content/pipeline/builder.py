"""One run of the content build."""

import fcntl

from . import bundles, copy_texts, database, files, sounds, sources
from .model import Asset, CopyText, Member
from .publisher import Publisher
from .rule_files import TOOLS


def _assets_of(items, documents):
    def all_of(kind):
        return [item for item in items if isinstance(item, kind)]

    return [
        *(asset for asset in all_of(Asset) if asset.kind != "AudioClip"),
        *sounds.render([asset for asset in all_of(Asset) if asset.kind == "AudioClip"]),
        copy_texts.merge(all_of(CopyText)),
        *database.assets(documents),
    ]


def build(source, output, app_version):
    cache = output / "cache"
    cache.mkdir(parents=True, exist_ok=True)
    with open(cache / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        publisher = Publisher(output, app_version)
        inputs = app_version, files.fingerprint(files.files_below(source) + files.files_below(TOOLS))
        if files.recall(cache / "stamp.pickle") == (inputs, files.fingerprint(publisher.outputs())):
            return
        items = sources.read_all(source, cache)
        documents = database.merge([item for item in items if isinstance(item, Member)])
        publisher.publish(bundles.group(_assets_of(items, documents)), database.server_content(documents))
        files.remember(cache / "stamp.pickle", (inputs, files.fingerprint(publisher.outputs())))
