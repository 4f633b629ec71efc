"""The game's compressed payload: Base64 of a 4-byte little-endian length and gzip data."""

import base64
import gzip
import json
import struct


def to_json(value):
    return json.dumps(value, ensure_ascii=False, allow_nan=False, separators=(",", ":"))


def payload(value):
    """The payload text of a value's JSON form."""
    data = to_json(value).encode()
    return base64.b64encode(struct.pack("<i", len(data)) + gzip.compress(data, compresslevel=6, mtime=0)).decode()
