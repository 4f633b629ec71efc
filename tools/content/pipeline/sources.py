"""Walks the content folder and reads each file by its kind."""

from functools import partial

from . import copy_texts, markup, rule_files
from .destination import SETTINGS_FILE, Destination
from .model import Asset, ContentError, Origin

_TEXT_SUFFIXES = (".txt", ".json")
_SUPPORT_SUFFIXES = (".py", ".csv", ".md", ".cfg")


def _decoded(file, data):
    try:
        return data.decode()
    except UnicodeDecodeError as error:
        raise ContentError(Origin(file, data.count(b"\n", 0, error.start) + 1), "not UTF-8 text") from None


def _walk(folder, base, destination):
    settings = folder / SETTINGS_FILE
    if settings.exists():
        file = settings.relative_to(base).as_posix()
        destination = destination.with_settings(file, _decoded(file, settings.read_bytes()))
    for path in sorted(folder.iterdir()):
        if path.name.startswith((".", "__pycache__")):
            continue
        if path.is_dir():
            yield from _walk(path, base, destination)
        else:
            yield path, destination


def _read(path, file, destination):
    if path.suffix in _SUPPORT_SUFFIXES:
        return []
    data = path.read_bytes()
    if path.suffix == ".svg":
        return [markup.sprite_asset(path.stem, data, destination, partial(Origin, file))]
    if path.suffix == ".xml":
        return markup.xml_assets(data, destination, partial(Origin, file))
    if path.suffix == ".copy":
        return copy_texts.read(file, _decoded(file, data))
    if path.suffix in _TEXT_SUFFIXES:
        return [Asset(Origin(file), destination.for_data(), "TextAsset", path.stem, data)]
    raise ContentError(Origin(file), "the content build does not know this kind of file")


def read_all(root, cache_folder):
    """Every Asset, CopyText and Member that the sources below root contribute."""
    items, rules = [], []
    for path, destination in _walk(root, root.parent, Destination()):
        if path.name.endswith(rule_files.SUFFIX):
            rules.append(rule_files.RuleFile(root, path, destination))
        else:
            items += _read(path, path.relative_to(root.parent).as_posix(), destination)
    return items + rule_files.run_all(rules, cache_folder)
