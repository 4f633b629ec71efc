"""File helpers for a build that may be interrupted, or run beside another."""

import os
import pickle


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def fingerprint(paths):
    """Changes whenever one of the files is edited, added or removed."""
    def state(path):
        try:
            status = os.stat(path)
        except FileNotFoundError:
            return None
        return status.st_mtime_ns, status.st_size

    return {str(path): state(path) for path in paths}


def files_below(folder):
    return sorted(
        os.path.join(parent, name)
        for parent, _, names in os.walk(folder) if "__pycache__" not in parent
        for name in names if not name.startswith(".")
    )


def recall(path, default=None):
    """What remember() stored. A cache that is missing, damaged or outdated is only a cache miss."""
    try:
        return pickle.loads(path.read_bytes())
    except Exception:
        return default


def remember(path, value):
    write_atomically(path, pickle.dumps(value))
