"""Runs the content build on small source trees."""

import base64
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
import zipfile
from io import BytesIO
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/content/build.py"
sys.path.insert(0, str(BUILD.parent))
from pipeline import emoji_tint  # noqa: E402
HOSTED = "host/spa/android/live/2.5.0/bundle/2.5.0.6.0/default"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>'
RULES = "from art import *\nfrom rules import *\nfrom synth import *\n"


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "out"

    def run_build(self, sources):
        for name, text in sources.items():
            path = self.folder / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.output / "user-cache")}
        command = [sys.executable, BUILD, self.folder / "content", self.output]
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def build(self, sources):
        result = self.run_build(sources)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def entry(self, bundle, name):
        with zipfile.ZipFile(self.output / bundle) as archive:
            return archive.read(name)

    def document(self, bundle, name):
        raw = base64.b64decode(self.entry(f"shipped/{bundle}", f"TextAsset/{name}"))
        data = gzip.decompress(raw[4:])
        self.assertEqual(int.from_bytes(raw[:4], "little"), len(data))
        return json.loads(data)

    def published(self):
        files = [*self.output.glob("shipped/*"), *self.output.glob(f"{HOSTED}/*")]
        return {path: path.read_bytes() for path in files}

    def test_assets_reach_their_bundles_and_xml_keeps_its_text(self):
        element = '<Template name="a" title="é > b">\n  <Node/>\n</Template>'
        self.build({
            "shop/a.xml": f'<Assets>\n{element}\n<Level name="b" bundle="core"/></Assets>',
            "shop/tag.svg": SVG,
            "spa/bundle.cfg": "bundle = location_3\natlas = asseticonspa3",
            "spa/deep/bed.svg": SVG,
            "spa/deep/c.xml": '<Assets><Template name="c"/></Assets>',
        })
        self.assertEqual(self.entry("shipped/prefab", "Xml/a").decode(), f"<!-- content/shop/a.xml:2 -->\n{element}")
        self.assertTrue(self.entry("shipped/core", "Xml/b").endswith(b'\n<Level name="b" bundle="core"/>'))
        self.assertEqual(self.entry("shipped/ui", "SpriteAtlas/common"), b"tag\n")
        self.assertEqual(self.entry("shipped/icon_spa_3", "SpriteAtlas/asseticonspa3"), b"bed\n")
        self.assertTrue(self.entry(f"{HOSTED}/location_3", "Xml/c"))
        self.assertFalse((self.output / "shipped/location_3").exists())

    def test_headers_match_the_files_and_the_crc_list(self):
        self.build({"a.rules.py": RULES + 'text("note", "hello", bundle="lo_win_streak")'})
        hosted = self.output / HOSTED
        headers = {path.name: json.loads(path.read_text())["assets"] for path in hosted.glob("online*.txt")}
        self.assertEqual(len(headers), 7)
        self.assertEqual([it["assetName"] for it in headers["onlineLOAssets.txt"]], ["lo_win_streak"])
        assets = {it["assetName"]: it for header in headers.values() for it in header}
        for name, asset in assets.items():
            self.assertEqual(asset["assetSize"], (hosted / name).stat().st_size)
            self.assertEqual(asset["manifestSize"], (hosted / asset["manifestName"]).stat().st_size)
        for shipped in json.loads((self.output / "shipped/crcList").read_text())["files"]:
            if shipped["fileName"] != "core":
                self.assertEqual(shipped["crc"], assets[shipped["fileName"]]["assetCRC"])

    def test_copy_and_tables_are_merged(self):
        self.build({
            "a.copy": "Hello | Hi {0}\n  | やあ{0}\n",
            "a.rules.py": RULES + 'table("taskDBs", [name_hash("abc")])',
            "b.rules.py": RULES + 'table("taskDBs", [2]); copy("HELLO", "Hi {0}", "", "Salut {0}"); copy("Of", "{0}/{1}")',
        })
        texts = [(it["id"], [entry["val"] for entry in it["data"]]) for it in self.document("copy", "copy")["languages"]]
        self.assertEqual(texts, [("EN", ["Hi {0}", "{0}/{1}"]), ("JA", ["やあ{0}", "{0}/{1}"]), ("FR", ["Salut {0}", "{0}/{1}"])])
        self.assertEqual(self.document("db", "db"), {"taskDBs": [0xF355C740, 2]})
        self.assertEqual(self.document("db", "default_config"), {"configId": "default"})

    def test_a_japanese_word_of_kanji_is_held_on_one_line(self):
        self.build({"a.copy": "Offer | A treatment awaits | 特別な施術をご用意 | Un soin vous attend\n"})
        texts = {it["id"]: it["data"][0]["val"] for it in self.document("copy", "copy")["languages"]}
        self.assertEqual(texts, {"EN": "A treatment awaits", "JA": "特別な施\u2060術をご用意", "FR": "Un soin vous attend"})

    def test_venia_keeps_her_voice_and_french_tells_the_time(self):
        nbsp = "\u00a0"
        texts = {
            "Tutorial_Hello": ("Your turn!", "あなたの番よ！", f"À toi{nbsp}!"),
            "Lesson_Home": ("Back home. Quickly enough!", "おかえり。早かったね！", f"Chez toi. Assez vite{nbsp}!"),
            "Clock": ("Opens at 10:30: {0}%", "10:30開店：{0}%", f"Ouvre à 10:30{nbsp}: {{0}}\u202f%"),
            "Link": ("See https://example.com", "https://example.com を見る", "Voir https://example.com"),
            "Hair": ("Hair care", "ヘアトリートメント", "Soin des cheveux"),
            "Timer": ("{0}<size=75%>m</size>", "{0}<size=75%>分</size>", "{0}<size=75%>min</size>"),
        }
        self.build({"a.copy": "".join(f"{key} | {' | '.join(row)}\n" for key, row in texts.items())})
        french = {it["id"]: it["val"] for it in self.document("copy", "copy")["languages"][2]["data"]}
        self.assertEqual(french, {key: row[2] for key, row in texts.items()})

    def test_only_the_rules_whose_inputs_changed_run_again(self):
        self.build({
            "shared.py": 'WORD = "old"',
            "a.rules.py": RULES + 'import shared; print("a", flush=True); text("word", shared.WORD)',
            "b.rules.py": RULES + 'print("b", flush=True); text("note", "", bundle="hd_ui")',
        })
        self.assertEqual(self.build({"shared.py": 'WORD = "newer"'}), "a\n")
        self.assertEqual(self.entry("shipped/prefab", "TextAsset/word"), b"newer")

        (self.folder / "content/b.rules.py").unlink()
        (self.output / "shipped/ui").write_text("damaged")
        self.assertEqual(self.build({}), "")
        self.assertFalse((self.output / HOSTED / "hd_ui").exists())
        self.assertTrue(zipfile.is_zipfile(self.output / "shipped/ui"))

    def test_emoji_and_sounds_come_out_the_same_every_time(self):
        self.build({"a.rules.py": RULES + 'sprite("flag", icon("🇫🇷")); sound("hiss", puff(900).room().loop(0.5))'})
        self.assertIn(b"data:image/png;base64,iVBORw0KGgo", self.entry("shipped/ui", "Sprite/flag"))
        with wave.open(BytesIO(self.entry("shipped/audio", "AudioClip/hiss"))) as clip:
            self.assertEqual((clip.getsampwidth(), clip.getnframes() / clip.getframerate()), (2, 0.5))
        first = self.published()
        shutil.rmtree(self.output)
        self.build({})
        self.assertEqual(self.published(), first)

    def test_a_tinted_emoji_is_repainted_once_here_not_filtered_in_the_game(self):
        self.build({"a.rules.py": RULES + 'sprite("plain", icon("🌸")); sprite("blue", icon("🌸", tint="#2050F0"))'})
        plain, blue = (self.entry("shipped/ui", f"Sprite/{name}").decode() for name in ("plain", "blue"))
        self.assertNotIn("<filter", blue)
        palette = dict(emoji_tint._chunks(base64.b64decode(blue.split("base64,")[1].split('"')[0])))[b"PLTE"]
        colours = [tuple(palette[at:at + 3]) for at in range(0, len(palette), 3)]
        self.assertGreater(len(colours), 4)
        self.assertTrue(all(blue >= red and blue >= green for red, green, blue in colours), colours)
        self.assertNotEqual(plain, blue)

    def test_tinting_reads_every_row_filter_of_a_full_colour_picture(self):
        width, ramp = 3, ("#000000", "#808080", "#FFFFFF")
        pixels = [[(200, 40, 40, 255), (10, 200, 10, 128), (0, 0, 250, 0)], [(90, 90, 90, 255), (255, 255, 255, 255), (0, 0, 0, 255)],
                  [(1, 2, 3, 4), (50, 60, 70, 80), (250, 240, 230, 220)], [(9, 8, 7, 6), (100, 0, 200, 255), (30, 30, 30, 30)],
                  [(0, 255, 0, 255), (255, 0, 255, 10), (128, 128, 128, 128)]]
        raw = [bytes(channel for pixel in row for channel in pixel) for row in pixels]

        def paeth(left, up, up_left):
            return min((left, up, up_left), key=lambda it: abs(left + up - up_left - it))

        def filtered(kind, row, previous):
            def predictor(x):
                left = row[x - 4] if x >= 4 else 0
                up_left = previous[x - 4] if x >= 4 else 0
                return [0, left, previous[x], (left + previous[x]) // 2, paeth(left, previous[x], up_left)][kind]
            return bytes([kind]) + bytes((row[x] - predictor(x)) & 0xFF for x in range(len(row)))

        data = b"".join(filtered(kind, row, raw[kind - 1] if kind else bytes(len(row))) for kind, row in enumerate(raw))
        header = emoji_tint.struct.pack(">IIBBBBB", width, len(pixels), 8, 6, 0, 0, 0)
        png = emoji_tint._SIGNATURE + emoji_tint._chunk(b"IHDR", header) + \
            emoji_tint._chunk(b"IDAT", emoji_tint.zlib.compress(data)) + emoji_tint._chunk(b"IEND", b"")

        chunks = dict(emoji_tint._chunks(emoji_tint.tinted(png, *ramp)))
        rows = emoji_tint._unfiltered_rows(emoji_tint.zlib.decompress(chunks[b"IDAT"]), width, len(pixels), 4)
        for row, expected in zip(rows, pixels):
            for x, (red, green, blue, alpha) in enumerate(expected):
                grey = 0.213 * red + 0.715 * green + 0.072 * blue  # The ramp runs through grey, within a rounding.
                *colour, kept_alpha = row[4 * x:4 * x + 4]
                self.assertEqual(kept_alpha, alpha)
                self.assertTrue(all(abs(channel - grey) <= 1 for channel in colour), (colour, grey))

    def test_mistakes_name_their_file_and_line(self):
        mistakes = [
            ("a.xml", '<Assets>\n<Template name="a">\n</Assets>', 3),
            ("a.xml", "<Assets>\n<Template/></Assets>", 2),
            ("a.xml", '<Assets><Template name="a"/>\n<Level name="a"/></Assets>', 2),
            ("a.svg", SVG.replace("/>", ' data-slice="1 2"/>'), 1),
            ("a.svg", SVG.replace("/>", ' data-sharpest="0"/>'), 1),
            ("a.copy", "Key | One\nkey | Two", 2),
            ("a.copy", "# note\nKey | {0} gems | ジェム", 2),
            ("a.copy", "# note\nKey | {0} gems | {0}ジェム", 2),
            ("a.copy", "# note\nKey | New! | NEW! | Nouveau !", 2),
            ("a.copy", "# note\nKey | New! | 新着！ | Nouveau !", 2),
            ("a.copy", "# note\nKey | New! | 新着！ | Nouveau!", 2),
            ("a.copy", "# note\nKey | {0}% | {0}% | {0}%", 2),
            ("a.copy", "# note\nKey | \"Hall\" | 「ホール」 | « Hall »", 2),
            ("a.copy", "# note\nKey | Guests | お客さん | Clients", 2),
            ("a.copy", "# note\nKey | Managers | マネージャー | Managers", 2),
            ("a.copy", "# note\nKey | A treatment | トリートメント | Un soin", 2),
            ("a.copy", "# note\nKey | {0}s | {0}s | {0}\u00a0s", 2),
            ("a.copy", "# note\nKey | {0}m | {0}分 | {0}m", 2),
            ("a.copy", "# note\nKey | Your turn | あなたの番 | À ton tour", 2),
            ("a.copy", "# note\nLesson_Turn | Your turn | あなたの番 | À votre tour", 2),
            ("a.copy", "# note\nTutorial_Win | Well done. Win them all. | よくできました。全部勝とう。 | Bravo. Gagnez-les tous.", 2),
            ("a.copy", "# note\nKey | Play on! | プレイしよう！ | Jouez", 2),
            ("a.copy", "# note\nKey | See you! | また来てね！ | À bientôt", 2),
            ("bundle.cfg", "\nbundel = ui", 2),
            ("a.rules.py", RULES + "1 / 0", 4),
            ("a.rules.py", RULES + "def (", 4),
            ("a.rules.py", RULES + 'sprite("a", icon("ab"))', 4),
            ("a.rules.py", RULES + 'sprite("a", panel(), atlas="unheard_of")', 4),
            ("a.rules.py", RULES + 'config("a", 1)\nconfig("a", 2)', 5),
        ]
        for name, text, line in mistakes:
            with self.subTest(text):
                result = self.run_build({name: text})
                shutil.rmtree(self.folder / "content")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"content/{name}:{line}: error: ", result.stderr)

    def test_a_sign_drawn_in_the_kits_style_cannot_turn_back_into_an_emoji(self):
        kit = {"kit/drawn_only.py": (BUILD.parents[2] / "content/kit/drawn_only.py").read_text(encoding="utf-8")}
        rules = RULES + "from kit.drawn_only import refuse_emoji\n"
        drawn = 'sprite("drawn", svg(8, 8, circle(4, 4, 3, PLUM)))\nsprite("alert", icon("❗"))\n'
        self.build({**kit, "a.rules.py": rules + drawn + 'refuse_emoji(generic={"alert"})'})
        shutil.rmtree(self.folder / "content")
        result = self.run_build({**kit, "a.rules.py": rules + drawn + 'sprite("smell", icon("🤢"))\nrefuse_emoji(generic={"alert"})'})
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("content/a.rules.py:7: error: the sprite 'smell' is drawn in the kit's style", result.stderr)


if __name__ == "__main__":
    unittest.main()
