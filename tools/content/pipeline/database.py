"""Merges the contributed tables and settings into the two documents of the "db" bundle, and the local server's."""

import zlib

from .model import Asset, ContentError, Origin
from .payload import payload, to_json

TABLES = "db"
CONFIG = "default_config"
SERVER = "server"


def merge(members):
    documents = {TABLES: {}, CONFIG: {"configId": "default"}, SERVER: {}}
    origins = {}
    for member in members:
        document = documents[member.document]
        first_origin = origins.setdefault((member.document, member.name), member.origin)
        if member.name not in document:
            document[member.name] = member.value
        elif isinstance(member.value, list) and isinstance(document[member.name], list):
            document[member.name] = document[member.name] + member.value
        else:
            raise ContentError(member.origin, f"'{member.name}' is already set at {first_origin}")
    return documents


def assets(documents):
    return [Asset(Origin(__file__), "db", "TextAsset", name, payload(documents[name]).encode()) for name in (TABLES, CONFIG)]


def server_content(documents):
    """The text of server.json, in which each variant has become a whole remote configuration."""
    content = dict(documents[SERVER])
    content["configs"] = [_remote_config(documents[CONFIG], **variant) for variant in content.pop("configVariants", [])]
    return to_json(content)


def _remote_config(default, name, overrides):
    # The game keeps its cached configuration for as long as the id stays, so the id follows the values.
    values = {**default, **overrides}
    values["configId"] = f"{name}-{zlib.crc32(to_json(values).encode()):08x}"
    return {"configName": f"{name}Android", "configId": values["configId"], "value": to_json(values)}
