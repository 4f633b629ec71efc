"""Merges the contributed tables and settings into the two documents of the "db" bundle."""

from .model import Asset, ContentError, Origin
from .payload import payload

TABLES = "db"
CONFIG = "default_config"


def merge(members):
    documents = {TABLES: {}, CONFIG: {"configId": "default"}}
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
    return [Asset(Origin(__file__), "db", "TextAsset", name, payload(it).encode()) for name, it in documents.items()]
