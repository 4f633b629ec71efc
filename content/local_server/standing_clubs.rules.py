"""The teams that the local server keeps, so that a new player has teams to look through and join."""

from rules import server

server("clubs", [
    {"name": "Pine Hollow", "description": "Calm players, warm stones. Everyone welcome!", "avatarId": 2,
     "members": ["Aino", "Mathis", "Yuki", "Lotta"], "memberAvatars": [1, 4, 6, 3]},
    {"name": "Moonwater", "description": "Bienvenue ! Nous jouons chaque jour et partageons nos astuces.", "avatarId": 5,
     "members": ["Camille", "Léo", "Inès"], "memberAvatars": [2, 5, 7]},
    {"name": "Yuzu Onsen", "description": "ゆっくり楽しむチームです。だれでも歓迎！", "avatarId": 7,
     "members": ["はると", "さくら", "Ren", "Mika", "Sora"], "memberAvatars": [3, 0, 1, 6, 2]},
    {"name": "Birch Sauna", "description": "Level up together, one spa day at a time.", "avatarId": 3,
     "members": ["Eero", "Hanna"], "memberAvatars": [7, 4]},
    {"name": "Jade Mist", "description": "Une équipe détendue pour les amateurs de bingo.", "avatarId": 6, "open": False,
     "members": ["Chloé", "Hugo", "Aiko"], "memberAvatars": [5, 1, 0]},
])
