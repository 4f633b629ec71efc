"""The teams that the local server keeps, so that a new player has teams to look through and join.

A standing team's description is one of the game's copy texts, which the server keeps as "@" and its key, so that
each player reads it in their own language."""

from rules import copy, server

# name, badge, open, (English, Japanese, French) description, members and their pictures; the first member leads.
CLUBS = [
    ("Pine Hollow", 2, True,
     ("Calm players, warm stones. Everyone welcome!", "のんびりプレイと、あたたかい石。だれでも歓迎！",
      "Joueurs calmes, pierres chaudes. Tout le monde est bienvenu !"),
     ["Aino", "Mathis", "Yuna", "Lotta"], [1, 4, 6, 3]),
    ("Moonwater", 5, True,
     ("Welcome! We play every day and share our tips.", "ようこそ！毎日プレイして、コツを教え合っています。",
      "Bienvenue ! Nous jouons chaque jour et partageons nos astuces."),
     ["Camille", "Léo", "Inès"], [2, 5, 7]),
    ("Yuzu Onsen", 7, True,
     ("A team that takes its time. Everyone welcome!", "ゆっくり楽しむチームです。だれでも歓迎！",
      "Une équipe qui prend son temps. Tout le monde est bienvenu !"),
     ["はると", "さくら", "Ren", "Mika", "Sora"], [3, 0, 1, 6, 2]),
    ("Birch Sauna", 3, True,
     ("Together through the spa, one day at a time.", "スパの毎日を、みんなでいっしょに。",
      "Ensemble au spa, un jour après l'autre."),
     ["Eero", "Hanna"], [7, 4]),
    ("Jade Mist", 6, False,
     ("A relaxed team for bingo lovers.", "ビンゴ好きのための、のんびりしたチームです。",
      "Une équipe détendue pour les amateurs de bingo."),
     ["Chloé", "Hugo", "Aiko"], [5, 1, 0]),
]


def description_key(name):
    return "Teams_Standing_" + name.replace(" ", "_")


for name, _, _, (english, japanese, french), _, _ in CLUBS:
    copy(description_key(name), english, japanese, french)

server("clubs", [
    {"name": name, "description": "@" + description_key(name), "avatarId": badge, "open": is_open,
     "members": members, "memberAvatars": pictures}
    for name, badge, is_open, _, members, pictures in CLUBS
])
