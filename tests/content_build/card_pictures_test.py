"""Every card of the collections shows a subject of its own, drawn: no two cards of the game share a picture, as a card
copied into a new row with its neighbour's drawing would, and none is an emoji put back into the catalogue."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]
sys.dont_write_bytecode = True

from cards.catalogue import COLLECTIONS  # noqa: E402


class CardPicturesTest(unittest.TestCase):
    def test_every_card_has_a_drawing_of_its_own(self):
        drawn = {}
        for _, _, _, _, _, _, _, cards in COLLECTIONS:
            for key, drawing, *_ in cards:
                with self.subTest(key):
                    self.assertTrue(callable(drawing), f"{key} is shown as {drawing!r}, not drawn")
                    picture = drawing()
                    self.assertFalse("emoji:" in picture, f"{key} shows an emoji")
                    self.assertIsNone(drawn.get(picture), f"{key} has the picture of another card")
                    drawn[picture] = key
        self.assertEqual(len(drawn), 54)


if __name__ == "__main__":
    unittest.main()
