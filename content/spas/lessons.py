"""Hand-written level scripts. A script plays on the first star of its level, until that has been won once."""


def script(level):
    """The <levelActions> elements of a levels.Level, or nothing for a plain level. `level.news` says what it brings in."""
    return ""
