"""Reads .copy files and merges all copy texts into the "copy" bundle."""

import re

from .model import Asset, ContentError, CopyText, Origin
from .payload import payload

LANGUAGES = ("EN", "JA", "FR")
_PLACE = re.compile(r"\{(\w+)(?:[:,][^{}]*)?\}")
_WORD = re.compile(r"[^\W\d_]{2,}")
_JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff]")
# Latin words that Japanese players read as they stand.
_KEPT_IN_JAPANESE = {"OK", "VIP"}
# One thing, one word: each Japanese spelling on the left is written as the one on its right everywhere in the game.
JAPANESE_TERMS = {
    "お客さん": "お客様",
    "お客さま": "お客様",
    "ホイール": "ルーレット",
    "つづける": "続ける",
    "もどる": "戻る",
    "クイックシューズ": "はやあしシューズ",
    "鍵": "カギ",
    "お家": "おうち",
    "忍耐": "我慢",
    "がまん": "我慢",
    "宝物チェーン": "おたからチェーン",
    "いちばんお得": "一番お得",
    "遊びかた": "遊び方",
    "あそびかた": "遊び方",
    "ごほうび": "報酬",
    "景品": "賞品",
}
# A count of time in each language's own units: 秒, 分, 時間 and 日 in Japanese, s, min, h and j in French.
_FOREIGN_UNITS = {"JA": re.compile(r"(?:\d|\})\s?(?:ms|s|m|min|h|d|w)\b"), "FR": re.compile(r"(?:\d|\})\s?(?:m|d|w|sec|hrs?)\b")}
# A treatment is 施術, but hair care keeps its own name.
_JAPANESE_TREATMENT = re.compile(r"(?<!ヘア)トリートメント")
# Japanese may break a line between any two letters, so a word of two kanji can be torn in half at a line's end: a word
# joiner between its letters holds each of these words on one line.
_JAPANESE_UNBROKEN = ("施術", "以下")
# The same for whole French words.
FRENCH_TERMS = {
    "manager": "gérant",
    "managers": "gérants",
    "station": "poste",
    "stations": "postes",
}

# French sets a non-breaking space (or a narrow one) before its high punctuation and the percent sign.
_FRENCH_SPACES = "\u00a0\u202f"
_FRENCH_HIGH = re.compile(r"[:;!?%]")
# French windows speak to the player as "vous". Venia's lessons and the heroine's answers keep their "tu", and a message
# the player sends a friend is the player's own.
_FRENCH_TU = re.compile(r"\b(?:tu|te|toi|ton|ta|tes)\b|\bt'|-toi\b", re.IGNORECASE)
_SPEAKS_AS_TU = re.compile(r"(?:tutorial|lesson|story|booster)_|facebook_invite_message$", re.IGNORECASE)
# And those voices keep to "tu" throughout: one that says "vous", or bids the player as "vous" does ("Gagnez"), in
# one lesson and "tu" in the next is two people.
_FRENCH_VOUS = re.compile(r"\b(?:vous|votre|vos)\b|(?:^|[.!?:]\s+)(?!(?:chez|assez)\b)\w+ez\b", re.IGNORECASE)
# Japanese windows speak politely: no plain "let us" (〜しよう), no sentence closed by ね or よ, no bare ありがとう. The
# same voices as above keep their own.
_CASUAL_JAPANESE = re.compile(r"(?:しよう|よう|ろう|こう|おう|ね|よ|ありがとう|おめでとう)(?=[！？!?。」]|\\n|$)")


def copy_text(origin, key, texts):
    if not key or not texts or not texts[0] or len(texts) > len(LANGUAGES):
        raise ContentError(origin, "expected 'key | English | Japanese | French'")
    places = set(_PLACE.findall(texts[0]))
    for language, text in zip(LANGUAGES, texts):
        if text and set(_PLACE.findall(text)) != places:
            raise ContentError(origin, f"the {language} text of '{key}' has other {{places}} than the English one")
    return CopyText(origin, key, (*texts, *[""] * (len(LANGUAGES) - len(texts))))


def _check_translated(entry):
    """Only a text with nothing to translate, such as "{0}/{1}" or "<sprite name=coin> x{0}", may leave the other
    languages to the English one."""
    untranslated = [language for language, text in zip(LANGUAGES, entry.texts) if not text]
    if untranslated and _WORD.search(re.sub(r"\{[^{}]*\}|<[^<>]*>", "", entry.texts[0])):
        raise ContentError(entry.origin, f"'{entry.key}' has no {' or '.join(untranslated)} text")


def _check_japanese(entry):
    """A Japanese text in Latin letters alone is English left behind, unless its words are read as they stand, it is an
    e-mail address or it is a name that every language writes the same, such as a language's own name."""
    english, japanese, french = entry.texts
    words = _WORD.findall(re.sub(r"\{[^{}]*\}|<[^<>]*>|\S+@\S+", "", japanese))
    if not words or _JAPANESE.search(japanese) or japanese == english == french:
        return
    if not set(words) <= _KEPT_IN_JAPANESE:
        raise ContentError(entry.origin, f"the Japanese text of '{entry.key}' is in English: '{japanese}'")


def _check_terms(entry):
    _, japanese, french = entry.texts
    for other, term in JAPANESE_TERMS.items():
        if other in japanese:
            raise ContentError(entry.origin, f"the Japanese text of '{entry.key}' writes '{other}' for '{term}'")
    for language, text in (("JA", japanese), ("FR", french)):
        if _FOREIGN_UNITS[language].search(re.sub(r"<[^<>]*>", "", text)):
            raise ContentError(entry.origin, f"the {language} text of '{entry.key}' counts time in English units: '{text}'")
    if _JAPANESE_TREATMENT.search(japanese):
        raise ContentError(entry.origin, f"the Japanese text of '{entry.key}' writes 'トリートメント' for '施術'")
    for word in re.findall(r"\w+", french.lower()):
        if word in FRENCH_TERMS:
            raise ContentError(entry.origin, f"the French text of '{entry.key}' writes '{word}' for '{FRENCH_TERMS[word]}'")


def _check_french(entry):
    french = re.sub(r"\{[^{}]*\}|<[^<>]*>|\w+://\S+", "", entry.texts[2])
    for mark in _FRENCH_HIGH.finditer(french):
        before = french[mark.start() - 1] if mark.start() else " "
        if before not in _FRENCH_SPACES + ":;!?" and not (mark[0] == ":" and before.isdigit()):
            raise ContentError(entry.origin, f"the French text of '{entry.key}' needs a non-breaking space before "
                                             f"'{mark[0]}': '{entry.texts[2]}'")
    if re.search(r"«(?![\u00a0\u202f])|(?<![\u00a0\u202f])»", french):
        raise ContentError(entry.origin, f"the French text of '{entry.key}' needs non-breaking spaces inside its "
                                         f"quotation marks: '{entry.texts[2]}'")


def _check_register(entry):
    if _SPEAKS_AS_TU.match(entry.key):
        if _FRENCH_VOUS.search(entry.texts[2]):
            raise ContentError(entry.origin, f"the French text of '{entry.key}' speaks to the player as 'vous': "
                                             f"'{entry.texts[2]}'")
        return
    if _CASUAL_JAPANESE.search(entry.texts[1]):
        raise ContentError(entry.origin, f"the Japanese text of '{entry.key}' is not in the polite form: "
                                         f"'{entry.texts[1]}'")
    if _FRENCH_TU.search(entry.texts[2]):
        raise ContentError(entry.origin, f"the French text of '{entry.key}' speaks to the player as 'tu': "
                                         f"'{entry.texts[2]}'")


def _held_together(japanese):
    for word in _JAPANESE_UNBROKEN:
        japanese = japanese.replace(word, "\u2060".join(word))
    return japanese


def read(file, text):
    rows = []
    for number, line in enumerate(text.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        first, *cells = (cell.strip() for cell in line.split("|"))
        if first or not rows:
            rows.append((Origin(file, number), first, cells))
        else:
            rows[-1][2].extend(cells)
    return [copy_text(*row) for row in rows]


def _combined(first, second):
    if any(one and other and one != other for one, other in zip(first.texts, second.texts)):
        raise ContentError(second.origin, f"the copy key '{second.key}' has another text at {first.origin}")
    return first._replace(texts=tuple(one or other for one, other in zip(first.texts, second.texts)))


def merge(entries):
    by_key = {}
    for entry in entries:
        key = entry.key.lower()  # The game ignores letter case in keys.
        by_key[key] = _combined(by_key[key], entry) if key in by_key else entry
    for entry in by_key.values():
        _check_translated(entry)
        _check_japanese(entry)
        _check_terms(entry)
        _check_french(entry)
        _check_register(entry)
    shown = {"JA": _held_together}
    languages = [{
        "id": language,
        "data": [{"id": it.key, "val": shown.get(language, str)(it.texts[index] or it.texts[0])} for it in by_key.values()],
    } for index, language in enumerate(LANGUAGES)]
    return Asset(Origin(__file__), "copy", "TextAsset", "copy", payload({"languages": languages}).encode())
