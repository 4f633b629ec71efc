"""What a source contributes to the build, and the error that points back at a source."""

from typing import NamedTuple


class Origin(NamedTuple):
    file: str
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class ContentError(Exception):
    def __init__(self, origin, message):
        super().__init__(origin, message)

    def __str__(self):
        origin, message = self.args
        return f"{origin}: error: {message}"


class Asset(NamedTuple):
    """One entry of a bundle. The data of an AudioClip is its recipe until the sounds are rendered."""

    origin: Origin
    bundle: str
    kind: str
    name: str
    data: object
    atlas: str = ""


class CopyText(NamedTuple):
    """One copy key with its texts, in the order of copy_texts.LANGUAGES; a missing translation is empty."""

    origin: Origin
    key: str
    texts: tuple


class Member(NamedTuple):
    """One top-level member of a JSON document of the "db" bundle."""

    origin: Origin
    document: str
    name: str
    value: object
