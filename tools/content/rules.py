"""What a *.rules.py file calls to emit content. Without `bundle` or `atlas`, its folder decides where things go."""

import json
from datetime import datetime, timezone

from pipeline import catalog, copy_texts, database, markup
from pipeline.model import Asset, Member
from pipeline.payload import payload, to_json
from pipeline.rule_files import Run

__all__ = ["sprite", "xml", "text", "copy", "table", "config", "server", "live_event", "sound", "read", "payload", "name_hash"]


def _destination(bundle, atlas=None):
    return Run.current.rule.destination.overridden(bundle, atlas)


def _add_member(document, name, value):
    # The round trip rejects what JSON cannot hold now, while the guilty line is still known.
    Run.current.items.append(Member(Run.current.origin(), document, name, json.loads(to_json(value))))


def sprite(name, svg, *, bundle=None, atlas=None):
    """A sprite from SVG text; the art module helps to write it."""
    origin = Run.current.origin()
    Run.current.items.append(markup.sprite_asset(name, svg.encode(), _destination(bundle, atlas), lambda _: origin))


def xml(source, *, bundle=None):
    """Templates and data assets: one or more named elements, as they would stand inside <Assets>."""
    origin = Run.current.origin()
    Run.current.items += markup.xml_assets(f"<Assets>{source}</Assets>".encode(), _destination(bundle), lambda _: origin)


def text(name, content, *, bundle=None):
    """A text asset."""
    Run.current.items.append(Asset(Run.current.origin(), _destination(bundle).for_data(), "TextAsset", name, content.encode()))


def copy(key, english, japanese="", french=""):
    """A copy text."""
    Run.current.items.append(copy_texts.copy_text(Run.current.origin(), key, (english, japanese, french)))


def table(name, rows):
    """A member of the design database. Lists of the same name are joined, in the order of their files' paths."""
    _add_member(database.TABLES, name, rows)


def config(name, value):
    """A member of the default game configuration."""
    _add_member(database.CONFIG, name, value)


def server(name, value):
    """A member of the local server's content (see content/local_server). Lists of the same name are joined."""
    _add_member(database.SERVER, name, value)


def live_event(kind, type="", theme="", *, first, days, every_days=0):
    """A live event that starts at `first` (UTC, such as "2024-01-01 08:00"), runs for `days` and comes back `every_days`."""
    day = 24 * 60 * 60
    server("liveEvents", [{
        "name": "_".join(filter(None, (kind, type, theme))),
        "value": to_json({"liveEventType": kind, "type": type, "themeId": theme}),
        "startSec": int(datetime.fromisoformat(first).replace(tzinfo=timezone.utc).timestamp()),
        "durationSec": round(days * day),
        "periodSec": round(every_days * day),
    }])


def sound(name, recipe, *, bundle=None):
    """An audio clip from a recipe of the synth package."""
    bundle = _destination(bundle).bundle or catalog.SOUND_BUNDLE
    Run.current.items.append(Asset(Run.current.origin(), bundle, "AudioClip", name, recipe))


def read(path):
    """The text of a file, named relative to the rule file, which runs again when that file changes."""
    file = Run.current.rule.path.parent / path
    Run.current.inputs.add(str(file))
    return file.read_text(encoding="utf-8")


def name_hash(name):
    """The game's 32-bit string hash, as stored in `taskHashed`."""
    value = 0
    for low_byte in name.encode("utf-16-le")[::2]:
        value = (value * 0x811C9DC5 & 0xFFFFFFFF) ^ low_byte
    return value
