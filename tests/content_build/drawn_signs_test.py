"""Puts a stock emoji back in place of one drawing of the real rule files at a time, and expects the content build to stop
at that sprite: the lobby's buttons, the currencies, the medals, the locks, the pass's ticket, the customers, the VIPs'
missions and skills, the book's patterns, letter and favourite, the lobby's event flower, the no-ads pack's television,
the wellness gift's sprig, the homes' building sites, every pointing hand, claimed tick and guest's alert, the win
streak's and the sales' pictures, and the collections' cards stay drawn."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# The rule file, a line of it, the line with an emoji in place of the drawing, and the sprite the build must name.
FAULTS = [
    ("lobby/lobby.rules.py", "framed(folded_map(), disc=SKY)", 'icon("🗺️", disc=SKY)', "lobby_map"),
    ("lobby/lobby.rules.py", "framed(hourglass())", 'icon("⏳")', "lobby_event_timer"),
    ("collection_book/book.rules.py", "framed(book(), disc=PINK)", 'icon("📖", disc=PINK)', "ui_collectionbook_button_book"),
    ("results/results.rules.py", '"hard": flame', '"hard": "🔥"', "result_hard"),
    ("daily_calendar/daily_calendar.rules.py", "framed(broken_heart())", 'icon("💔")', "daily_calendar_missed"),
    ("saga/map/pins.rules.py", "framed(pointing_hand(), size=110)", 'icon("👇", size=110)', "saga_pointer"),
    ("saga/map/cards.rules.py", "mark(gem, 110, 150, 70)", 'emoji("💎", 110, 150, 70)', "saga-chest-open"),
    ("saga/spa_rank.rules.py", "lambda: medal(GOLD, CORAL)", '"🥇"', "spa_rank_medal_3"),
    ("currency/currency.rules.py", '"energy": framed(heart())', '"energy": icon("❤️")', "currency_energy_0"),
    ("currency/currency.rules.py", "return mark(gem, x, y, radius * 2.1)", 'return emoji("💎", x, y, radius * 2.1)', "currency_gems_0"),
    ("score_races/races.rules.py", "framed(flame(), disc=CORAL, size=160)", 'icon("🔥", 160, disc=CORAL)', "ui_winstreak_icon_hud"),
    ("score_races/races.rules.py", "framed(bubble_bath(), disc=SKY, badge=bolt, size=160)", 'icon("🛁", 160, disc=SKY)',
     "ui_winstreakbuff_image_reward_2"),
    ("win_streak/pictures.rules.py", "framed(flame(), disc=GOLD, size=110)", 'icon("🔥", 110, disc=GOLD)', "ui_winstreak_image_milestone_mark"),
    ("win_streak/pictures.rules.py", "(hamper, LILAC)", '("🧺", LILAC)', "ui_winstreak_image_reward_2"),
    ("energy/energy.rules.py", "framed(heart(), size=256)", 'icon("❤️", 256)', "energy_heart_big"),
    ("score_races/races.rules.py", "framed(coin_pair(), disc=GREEN, size=160)", 'icon("💵", 160, disc=GREEN)', "ui_dollardash_icon_hud"),
    ("dollar_dash/dollar_dash.rules.py", "group(coin(GOLD, 5)(x, y, 26), opacity=0.35)", 'emoji("🪙", x, y, 56, opacity=0.35)',
     "ui_dollardash_image_state_active"),
    ("collection_book/book.rules.py", '"GivePlayerBoostSpeedOnExit": sneaker', '"GivePlayerBoostSpeedOnExit": "👟"',
     "ui_vip_icon_skill_GivePlayerBoostSpeedOnExit"),
    ("lottery_wheel/wheel.rules.py", "prizes = [gem,", 'prizes = ["💎",', "lottery_wheel_badge"),
    ("endless_level/endless_level.rules.py", "framed(guest(), disc=LILAC)", 'icon("🧖", disc=LILAC)', "endless_level_point"),
    ("endless_level/endless_level.rules.py", "framed(*endless_loop(WHITE), disc=LILAC)", 'icon("♾️", disc=LILAC)', "endless_level_badge"),
    ("mini_game/mini_game.rules.py", '[lambda: furniture("plant"), cactus, palm]', '["🪴", cactus, palm]', "mini_game_item_0_variant_0"),
    ("mini_game/mini_game.rules.py", "framed(sparkle())", 'icon("✨")', "mini_game_prop"),
    ("bingo/set_items/set_items.rules.py", "framed(drawing(), disc=colour, size=200)", 'icon("🧖", 200, disc=colour)', "bingo_set_item_1"),
    ("bingo/bingo.rules.py", "mark(lotus, SIZE / 2, SIZE / 2 - 2, 118)", 'emoji("🪷", SIZE / 2, SIZE / 2, 110)', "BingoLine0"),
    ("bingo/bingo.rules.py", "framed(crown(), size=120)", 'icon("👑", 120)', "bingo_leader_crown"),
    ("teams/teams.rules.py", "framed(bingo_ball())", 'icon("🎱")', "teams_bingo"),
    ("teams/teams.rules.py", "(blossom, PINK)", '("🌸", PINK)', "badge_0"),
    ("teams/teams.rules.py", "framed(animal(), disc=colour)", "icon(\"🐱\", disc=colour)", "profile_picture_0"),
    ("currency/currency.rules.py", '"bingo_token": framed(bingo_ticket())', '"bingo_token": icon("🎟️")', "currency_bingo_token_0"),
    ("time_limited_spa/event_sprites.rules.py", "(gift, treasure_chest, crown)", '("🎁", "🧰", "👑")', "TLS_saga_closed_chest_0"),
    ("time_limited_spa/event_sprites.rules.py", "mark(coin_pair, 100, 100, 128)", 'emoji("💰", 100, 100, 128)', "ImgHero"),
    ("offers/sale_themes.rules.py", 'framed(ladder(), disc=TEAL, badge="3", size=170)', 'icon("🪜", 170, disc=TEAL, badge="3")',
     "ui_scheduled_offers_progressive_sale_icon_hud_theme1"),
    ("offers/offers.rules.py", "framed(chain_link(), disc=TEAL, badge=gift, size=170)", 'icon("🔗", 170, disc=TEAL, badge="🎁")',
     "ui_chainedoffer_badge"),
    ("scene/flights.rules.py", '"buff_theme1": framed(hibiscus())', '"buff_theme1": icon("🌺")', "flight_buff_theme1"),
    ("scene/system_popups.rules.py", "framed(lotus(), disc=CREAM, size=256)", 'icon("🪷", 256, disc=CREAM)', "curtain_emblem"),
    ("spa_rush/spa_rush.rules.py", "framed(bubbles(), disc=lighter(colour, 0.2), size=150)", 'icon("🫧", 150, disc=lighter(colour, 0.2))',
     "SpaRushBadge_BG_theme1"),
    ("collection_book/book.rules.py", "framed(up_arrow(WHITE), disc=GREEN)", 'icon("⬆️", disc=GREEN)', "ui_collectionbook_image_upgrade"),
    ("offers/scheduled_offers.rules.py", '"flash_sale", bolt, GOLD', '"flash_sale", "⚡", GOLD', "ui_scheduled_offers_flash_sale_image_bg_theme1"),
    ("teams/teams.rules.py", 'sprite("teams_chip", framed(chip()))', 'sprite("teams_chip", icon("🔵"))', "teams_chip"),
    ("shop/shop_banners.rules.py", "framed(treasure_chest(), disc=lighter(GOLD, 0.4), size=160)", 'icon("🧰", 160, disc=lighter(GOLD, 0.4))',
     "shop_banner_art_chest"),
    ("shop/shop_banners.rules.py", "framed(ticket(), disc=lighter(GOLD, 0.4), size=200)", 'icon("🎫", 200, disc=lighter(GOLD, 0.4))',
     "shop_banner_art_pass"),
    ("chapters/chapters.rules.py", "mark(crane, 310, 145, 250)", 'emoji("🏗", 310, 145, 250)', "chapter_coming_soon"),
    ("currency/currency.rules.py", '"item_part": framed(puzzle_piece())', '"item_part": icon("🧩")', "currency_item_part_0"),
    ("cards/cards.rules.py", "framed(wild_card(), disc=LILAC, size=150)", 'icon("🃏", 150, disc=LILAC)', "cards_lobby_button"),
    ("cards/cards.rules.py", "mark(drawing, PICTURE / 2, PICTURE / 2 + 4, 140)", 'emoji("🐚", PICTURE / 2, PICTURE / 2 + 4, 140)',
     "collectioncard_beach_beach_shell"),
    ("cards/cards.rules.py", "framed(drawing(), disc=colour, size=160)", 'icon("🏝️", 160, disc=colour)', "Collection_Icon_1"),
    ("kit/theme.rules.py", 'sprite("kit_lock", framed(padlock()))', 'sprite("kit_lock", icon("🔒"))', "kit_lock"),
    ("currency/currency.rules.py", "framed(parts_box())", 'icon("📦", badge="🧩")', "currency_containers_parts_box"),
    ("home_decor/ui.rules.py", 'framed(house(), disc="#FFD36B", size=256)', 'icon("🏡", 256, disc="#FFD36B")', "home_decor_lobby_button"),
    ("spa_rush/spa_rush.rules.py", "framed(guest(), disc=GOLD, badge=sneaker, size=160)", 'icon("🏃", 160, disc=GOLD)',
     "ui_sparush_image_title_theme1"),
    ("upgrades/upgrades.rules.py", "framed(bolt(), disc=TEAL)", 'icon("🚀", disc=TEAL)', "upgrade_boost"),
    ("spa_pass/spa_pass.rules.py", "framed(ticket(), disc=TICKET)", 'icon("🎫", disc=TICKET)', "spa_pass_ticket"),
    ("scene/flights.rules.py", '"streak": framed(trophy())', '"streak": icon("🏆")', "flight_streak"),
    ("lobby/lobby.rules.py", "framed(up_arrow(), disc=GOLD)", 'icon("🔨", disc=GOLD)', "lobby_upgrade"),
    ("collection_book/book.rules.py", 'portrait(index, "#F3C6D4")', 'svg(256, 256, emoji("👩", 128, 132, 170))',
     "ui_collectionbook_image_customer_SpaRegular"),
    ("collection_book/book.rules.py", '("WinLevel", trophy)', '("WinLevel", "🏆")', "ui_vip_image_mission_WinLevel"),
    ("collection_book/book.rules.py", '"LeftBonusSlowerPatienceDecayPercentage": hourglass', '"LeftBonusSlowerPatienceDecayPercentage": "🐢"',
     "ui_vip_icon_skill_LeftBonusSlowerPatienceDecayPercentage"),
    ("offers/sale_themes.rules.py", "framed(popcorn(), disc=PINK", 'framed(emoji("🍿", 64, 64, 120), disc=PINK',
     "ui_scheduled_offers_popcorn_sale_icon_hud_theme1"),
    ("offers/scheduled_offers.rules.py", '"buy_all", shopping_bags', '"buy_all", "🛍️"', "ui_scheduled_offers_buy_all_image_bg_theme1"),
    ("kit/theme.rules.py", 'sprite("inline_gems", framed(gem()))', 'sprite("inline_gems", icon("💎"))', "inline_gems"),
    ("scene/flights.rules.py", '"heart": framed(heart())', '"heart": icon("❤️")', "flight_heart"),
    ("shop/shop.rules.py", "mark(gift, 190, 196, 96)", 'emoji("🎁", 190, 196, 96)', "coins_free_0"),
    ("tiered_offers/tiered_offers.rules.py", "badge=gift", 'badge="🎁"', "special_offer_badge_tiered_spaday"),
    ("special_offers/special_offers.rules.py", '"newstarter": (gift, CORAL)', '"newstarter": ("🎁", CORAL)',
     "special_offer_art_newstarter"),
    ("collection_book/book.rules.py", "framed(heart())", 'icon("❤️")', "ui_collectionbook_image_favorite"),
    ("collection_book/book.rules.py", "framed(envelope())", 'icon("💌")', "ui_collectionbook_image_letter"),
    ("collection_book/book.rules.py", "pattern(pale_lotus, MANAGER_PLACES, 72, 0.5)", '*[emoji("🪷", x, y, 64) for x, y in MANAGER_PLACES]',
     "ui_collectionbook_image_lotus_pattern 1"),
    ("collection_book/book.rules.py", '{"General": pale_blossom,', '{"General": "🌸",', "ui_collectionbook_image_pattern_General"),
    ("collection_book/book.rules.py", '"Sleepy": sleepy_face', '"Sleepy": "💤"', "ui_collectionbook_image_pattern_Sleepy"),
    ("collection_book/book.rules.py", "pattern(pale_blossom, [(80", 'pattern("🌸", [(80', "ui_collectionbook_backdrop"),
    ("lobby/lobby.rules.py", "framed(hibiscus())", 'icon("🌺")', "lobby_event_decor"),
    ("spa_rush/spa_rush.rules.py", "badge=bolt, size=160)", 'badge="⚡", size=160)', "ui_sparush_image_character_outline_theme1"),
    ("currency/currency.rules.py", '"no_ads": framed(no_adverts())', '"no_ads": icon("📺", badge="🚫")', "currency_no_ads_0"),
    ("currency/currency.rules.py", "framed(television(), badge=hourglass)", 'icon("📺", badge="⏳")', "currency_temporary_no_ads_0"),
    ("scene/flights.rules.py", '"no_ads": framed(no_adverts())', '"no_ads": icon("📺", badge="🚫")', "flight_no_ads"),
    ("ads/no_ads_offer.rules.py", "framed(no_adverts(), disc=LILAC, size=300)", 'icon("📺", 300, disc=LILAC, badge="🚫")', "ui_noads_hero"),
    ("shop/shop.rules.py", "framed(television())", 'icon("📺")', "shop_tv"),
    ("special_offers/special_offers.rules.py", '"wellness": (wellness_sprig, GREEN)', '"wellness": ("🌿", GREEN)', "special_offer_art_wellness"),
    ("shop/shop_banners.rules.py", "framed(wellness_sprig(), disc=lighter(GREEN, 0.4), size=160)", 'icon("🌿", 160, disc=lighter(GREEN, 0.4))',
     "shop_banner_art_wellness"),
    ("time_limited_spa/offer_badge.rules.py", "framed(gift(box, ribbon), disc=disc, badge=badge, size=160)", 'icon("🎁", 160, disc=disc)',
     "lobby_tls_offer_1"),
    ("win_streak/pictures.rules.py", "banner(theme_colour, trophy, trophy)", 'banner(theme_colour, "🏆", "🏆")', "ui_winstreak_image_active_bg"),
    ("win_streak/pictures.rules.py", "mark(padlock, 150, 150, 110)", 'emoji("🔒", 150, 150, 110)', "ui_winstreakbuff_image_itemtray_cover_1"),
    ("home_decor/ui.rules.py", "framed(barrier(), size=160)", 'icon("🚧", 160)', "home_decor_icon_construction"),
    ("home_decor/ui.rules.py", "mark(barrier, 240, 160, 150)", 'emoji("🚧", 240, 160, 150)', "home_decor_image_room_comingsoon"),
    ("lobby/lobby.rules.py", "framed(pointing_hand(down=False))", 'icon("👆")', "lobby_tap_hand"),
    ("tutorials/sprites.rules.py", "framed(pointing_hand(down=False))", 'svg(160, 160, emoji("👆", 80, 80, 150))', "tutorial_finger"),
    ("level_widgets/sprites.rules.py", '"widget_hand", framed(pointing_hand(down=False))', '"widget_hand", icon("👆")', "widget_hand"),
    ("mini_game/mini_game.rules.py", '"mini_game_hand", framed(pointing_hand(down=False))', '"mini_game_hand", icon("👆")',
     "mini_game_hand"),
    ("home_decor/ui.rules.py", '"home_decor_tap_hand", framed(pointing_hand(down=False))', '"home_decor_tap_hand", icon("👆", 200)',
     "home_decor_tap_hand"),
    ("collection_book/book.rules.py", '"ui_collectionbook_image_claimed", framed(done_tick())', '"ui_collectionbook_image_claimed", icon("✅")',
     "ui_collectionbook_image_claimed"),
    ("daily_calendar/daily_calendar.rules.py", '"daily_calendar_claimed", framed(done_tick())', '"daily_calendar_claimed", icon("✅")',
     "daily_calendar_claimed"),
    ("spa_pass/spa_pass.rules.py", '"spa_pass_claimed", framed(done_tick())', '"spa_pass_claimed", icon("✅")', "spa_pass_claimed"),
    ("tiered_offers/tiered_offers.rules.py", "framed(done_tick(), size=256)", 'icon("✅", 256, disc=GREEN)', "tiered_offer_done"),
    ("offers/offers.rules.py", "framed(done_tick(), size=200)", 'icon("✅", 200)', "ui_chainedoffer_check"),
    ("level_widgets/sprites.rules.py", 'svg(128, 128, circle(64, 64, 60, glossy(CORAL), stroke=WHITE, stroke_width=8), label("!", 64, 64, 78))',
     'icon("❗")', "widget_alert"),
    ("lobby/lobby.rules.py", "framed(party_popper(), disc=GOLD, size=256)", 'icon("🎉", 256, disc=GOLD)', "whats_new_banner"),
    ("offers/offers.rules.py", "framed(party_popper(), disc=GOLD, size=256)", 'icon("🎉", 256, disc=GOLD)',
     "ui_chainedoffer_all_claimed"),
    ("dialog/speakers.py", "mark(teardrop, 385, 450, 48)", 'emoji("💧", 385, 450, 48)', "dialog_guest_sad"),
    ("dialog/speakers.py", "mark(snooze, 485, 150, 96)", 'emoji("💤", 485, 150, 96)', "dialog_guest_tired"),
]

# A module that draws for a rule file is spoilt in place, and the rule file that imports it is the one built.
BUILT_BY = {"dialog/speakers.py": "dialog/cast.rules.py"}

# The upright pointing hands, and where the fingertip of their drawing is, as fractions of the picture from its bottom
# left corner: a template that places one by its pivot points with the tip. The lessons' test sees the tip land.
UPRIGHT_HANDS = {"tutorial_finger", "widget_hand", "home_decor_tap_hand", "mini_game_hand", "lobby_tap_hand"}
FINGERTIP = "0.33 0.99"


def build_with(rule_file, sound, spoilt):
    """Builds a copy of the content whose only rule file is the one named, spoilt: its imports come with the copy. A module
    of drawings is spoilt in the copy, and the rule file that imports it is built."""
    with tempfile.TemporaryDirectory() as folder:
        content = Path(folder) / "content"
        shutil.copytree(ROOT / "content", content, ignore=shutil.ignore_patterns("*.rules.py", "*.xml", "*.copy", "*.svg"))
        (Path(folder) / "src").symlink_to(ROOT / "src")
        if rule_file in BUILT_BY:
            shutil.copy(ROOT / "content" / BUILT_BY[rule_file], content / BUILT_BY[rule_file])
        text = (ROOT / "content" / rule_file).read_text(encoding="utf-8")
        if sound not in text:
            raise AssertionError(f"{rule_file} no longer holds {sound}")
        (content / rule_file).write_text(text.replace(sound, spoilt, 1), encoding="utf-8")
        command = [sys.executable, ROOT / "tools/content/build.py", content, Path(folder) / "out"]
        return subprocess.run(command, capture_output=True, text=True)


class DrawnSignsTest(unittest.TestCase):
    def test_a_drawing_put_back_as_an_emoji_stops_the_build(self):
        for rule_file, sound, spoilt, sprite in FAULTS:
            with self.subTest(sprite):
                result = build_with(rule_file, sound, spoilt)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"content/{BUILT_BY.get(rule_file, rule_file)}:", result.stderr)
                self.assertIn(f"the sprite '{sprite}' is drawn in the kit's style", result.stderr)

    def test_a_hand_placed_by_its_pivot_points_with_its_fingertip(self):
        placed = 0
        for template in sorted((ROOT / "content").rglob("*.xml")):
            for element in ElementTree.parse(template).iter():
                if element.get("sprite") in UPRIGHT_HANDS and element.get("pivot"):
                    placed += 1
                    with self.subTest(f"{template.relative_to(ROOT)}: {element.get('sprite')}"):
                        self.assertEqual(element.get("pivot"), FINGERTIP)
        self.assertGreaterEqual(placed, 5, "the lessons' fingers, the drag hint's hand and the home's reminder")

    def test_the_drawings_as_they_are_build(self):
        result = build_with("lobby/lobby.rules.py", "framed(folded_map(), disc=SKY)", "framed(folded_map(), disc=SKY)")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_store_listing_with_an_emoji_stops_the_build(self):
        result = build_with("shop/catalogue.rules.py", 'listing(sku, f"{gems:,} gems"', 'listing(sku, f"💎 {gems:,}"')
        self.assertIn("the store listing '💎 20' is written in plain words", result.stderr)

    def test_a_drawing_named_that_no_sprite_has_stops_the_build(self):
        result = build_with("chapters/chapters.rules.py", 'refuse_emoji(drawn={"chapter_icon",', 'refuse_emoji(drawn={"chapter_icn",')
        self.assertIn("no sprite 'chapter_icn' to hold to its drawing", result.stderr)


if __name__ == "__main__":
    unittest.main()
