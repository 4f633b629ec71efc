"""What flies to the counters: a picture and a particle template for each field of UIAnimationView."""

from ads.art import no_adverts
from art import *
from currency.coins import coin
from kit.drawn_icons import *
from kit.drawn_only import refuse_emoji
from rules import *

PICTURES = {
    # The currencies fly as their counters show them.
    "gem": framed(gem()),
    "heart": framed(heart()),
    "infinite_heart": svg(128, 128, mark(heart, 64, 64, 120), label("∞", 64, 54, 84, outline=PLUM)),
    "no_ads": framed(no_adverts()),
    "star": framed(score_star()),
    "upgrade": framed(up_arrow()),
    "spa_rush": framed(blossom()),
    "spa_pass": framed(ticket()),
    "streak": framed(trophy()),
    "buff": framed(flame()),
    "buff_theme1": framed(hibiscus()),
    "buff_theme2": framed(blossom("#FFD84A", "#FF9A3C")),
    "item_buff": framed(tea_bowl(), disc=SKY),
    "station_buff": framed(bubble_bath(), disc=SKY),
    "item_buff_maxed": framed(tea_bowl(), disc=GOLD),
    "station_buff_maxed": framed(bubble_bath(), disc=GOLD),
    "patience": framed(cupcake()),
    "freeze": framed(snowflake(SKY)),
    "customers": framed(two_guests(), disc=PINK),
    "time": framed(alarm_clock()),
    "coin_boost": framed(coin_pair(), disc=TEAL),
    "speed": framed(sneaker(), disc=TEAL),
    "station_speed": framed(bolt(), disc=TEAL),
    "vip": framed(crown()),
    "event_coin": svg(128, 128, coin(LILAC, 5)(64, 64, 58)),
}
for name, picture in PICTURES.items():
    sprite(f"flight_{name}", picture)
sprite("flight_sparkle", svg(64, 64, star(32, 32, 30, WHITE, points=4, inner=0.3)))
# The currencies, the no-ads pack, the buffs and their themed flowers, the boosters, the helpers and the events' points
# fly drawn.
refuse_emoji()

# The picture, the most particles, and the pace: a flight speeds up sooner the lower that is. Each pace suits the speed
# that the code gives the flight, so that all of them take about a second.
FLIGHTS = {
    "gemsPrefab": ("gem", 10, 1),
    "homeDecorGems2d": ("gem", 5, 2),
    "heartPrefab": ("heart", 5, 3),
    "infiniteHeartPrefab": ("infinite_heart", 5, 3),
    "temporaryNoAdsPrefab": ("no_ads", 1, 1.3),
    "homeDecorStars": ("star", 10, 1),
    "homeDecorStars2d": ("star", 10, 1),
    "upgradePrefab": ("upgrade", 10, 1),
    "spaRushPrefab": ("spa_rush", 10, 1),
    "spaPassPrefab": ("spa_pass", 10, 1),
    "loWinStreakPrefab": ("streak", 1, 2),
    "loWinStreakBuffPrefab": ("buff", 1, 2),
    "loWinStreakBuffPrefabTheme1": ("buff_theme1", 1, 2),
    "loWinStreakBuffPrefabTheme2": ("buff_theme2", 1, 2),
    "buffItemDuration": ("item_buff", 1, 2),
    "buffStationDuration": ("station_buff", 1, 2),
    "buffItemDurationMaxed": ("item_buff_maxed", 1, 2),
    "buffStationDurationMaxed": ("station_buff_maxed", 1, 2),
    "restorePatiencePrefab": ("patience", 10, 1),
    "comboMilestonePatiencePrefab": ("patience", 1, 2),
    "freezeTimerPrefab": ("freeze", 10, 1),
    "moreCustomersPrefab": ("customers", 10, 1),
    "moreTimePrefab": ("time", 10, 1),
    "boostCoinPrefab": ("coin_boost", 10, 1),
    "boostAssistantSpeedPrefab": ("speed", 10, 1),
    "boostStationSpeedPrefab": ("station_speed", 10, 1),
    "extraTimePrefab": ("time", 1, 0.3),
    "extraCustomersPrefab": ("customers", 1, 0.3),
    "extraTimeRVPrefab": ("time", 1, 0.3),
    "extraCustomersRVPrefab": ("customers", 1, 0.3),
    "extraTimePreLevelRVPrefab": ("time", 1, 1),
    "extraCustomersPreLevelRVPrefab": ("customers", 1, 1),
    "customerStatusVipProgressPrefab": ("vip", 1, 2),
    "vipBuffPlayerBoostSpeedPrefab": ("speed", 1, 2),
    "vipBuffFasterStationsServicePrefab": ("station_speed", 1, 2),
    "endlessLevelCustomerPrefab": ("customers", 10, 1.5),
}
MAPS = 5
EVENT_SPAS = 12


def flight(name, picture, count, pace):
    scatter, size = ("250 900", "84 104") if count > 1 else ("0 0", "130 130")
    xml(f"""<Template name="flight_{name}">
      <ParticleSystem sprite="{picture}" burst="{count}" lifetime="{pace} {pace}" speed="{scatter}" drag="4"
                      startSize="{size}" alphaOverLife="1 1" playOnEnable="false"/>
    </Template>""")


for field, (picture, count, pace) in FLIGHTS.items():
    flight(field, f"flight_{picture}", count, pace)
flight("coins", "inline_coin", 10, 1)
flight("event_coins", "flight_event_coin", 10, 1)

prefabs = " ".join(f'{field}="flight_{field}"' for field in FLIGHTS)
xml(f"""<Template name="FlightView">
  <UIAnimationView {prefabs}
      coinsMapPrefabs="{" ".join(["flight_coins"] * MAPS)}" coinsTLSPrefabs="{" ".join(["flight_event_coins"] * EVENT_SPAS)}"/>
</Template>""")
