"""Spoils one line of the real spa files at a time, and expects the content build to say where."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

FAULTS = [
    ("opening.py", '"A A"', '"A C"', "petal_parlour.py:1: error: levelCustomerSpawnDBs, level 1: facial needs the station Facial"),
    ("opening.py", '"B A B"', '"B aA B"', "level 2: Smoothie needs the station Smoothie"),
    ("opening.py", '"A B aA C Bb A Ca B"', '"A B"', "level 27: too few kinds"),
    ("opening.py", '"A B AB AB"', '"A B AB BA"', "level 3: guests go round in a circle"),
    # Three guests, each holding the seat that the next one wants, wait as two do.
    ("opening.py", '"aC AB Ba A aBC Aa BC A"', '"aC AB Ba A aBC Aa BC CA"', "level 14: guests go round in a circle"),
    ("level_tables.py", '("SagaKey", 1)', '("Gems", 1)', "levelDBs, level 1: a level must give exactly one key"),
    ("reward_tables.py", '"target": chest.keys', '"target": chest.keys + 1', "level 8 can never be opened"),
    ("economy.py", "COPIES = (1, 2, 2", "COPIES = (1, 2, 3", "too few spots"),
    ("economy.py", "TARGET_SHARE = 0.75", "TARGET_SHARE = 3", "the upgrade target is out of reach"),
    ("venues/bamboo_grove.py", "manager_level=48", "manager_level=70", "bamboo_grove.py:1: error: PremiumManagerDBs"),
    ("items.py", '"#FF6478", watermelon', '"#FF6478", "🍉"', "sunlit_cliffs.py:1: error: itemDBs, Watermelon: an item is drawn"),
    ("fixtures.py", '"WaterPump": (water_pump', '"WaterPump": ("🚰"', "fixtures.py:1: error: WaterPump: drawn in the kit's style"),
    ("treatments.py", "SOAK, sand_bath,", 'SOAK, "🏖️",', "coral_cove.py:1: error: taskDBs, SandBathTherapy: a treatment is drawn"),
    ("treatments.py", '"MudBath": dict(glyph=mud_bath', '"MudBath": dict(glyph="🛁"', "cactus_canyon.py:1: error: taskDBs, MudBath"),
    ("venues/tulip_mill.py", "emblem=tulip", 'emblem="🌷"', "tulip_mill.py:1: error: emblem: the spa's emblem is drawn"),
]


class SagaChecksTest(unittest.TestCase):
    def test_a_spoilt_design_fails_the_build(self):
        for file, sound, spoilt, message in FAULTS:
            with self.subTest(spoilt), tempfile.TemporaryDirectory() as folder:
                folder = Path(folder)
                spas = shutil.copytree(ROOT / "content/spas", folder / "content/spas", ignore=shutil.ignore_patterns("*.rules.py", "*.xml"))
                # The spas draw their stations' and items' icons with the kit's drawings.
                shutil.copytree(ROOT / "content/kit", folder / "content/kit", ignore=shutil.ignore_patterns("*.rules.py", "*.xml"))
                shutil.copy(ROOT / "content/spas/tables.rules.py", spas)
                (folder / "src").symlink_to(ROOT / "src")
                text = (spas / file).read_text(encoding="utf-8")
                self.assertIn(sound, text)
                (spas / file).write_text(text.replace(sound, spoilt), encoding="utf-8")
                command = [sys.executable, ROOT / "tools/content/build.py", folder / "content", folder / "out"]
                self.assertIn(message, subprocess.run(command, capture_output=True, text=True).stderr)


if __name__ == "__main__":
    unittest.main()
