"""The event map's two first-time lessons: the first visit, and the day the daily income opens. Each dialog's line is
named by the event's theme; the capitals of the theme stay in the first visit's keys, the income's keys have none."""

from rules import copy, xml
from spas.lessons import HEROINE, MENTOR, dialog_sequence
from time_limited_spa.event_spa import THEMES

SEQUENCES = {
    "tls_dialog_intro": (MENTOR, "Excited", "Tutorial_TLS_General1_Intro"),
    "tls_dialog_phase": (HEROINE, "Happy", "Tutorial_TLS_General1_Phase"),
    "tls_dialog_daily_income": (MENTOR, "Happy", "Tutorial_TLS_general1_DailyIncome"),
    "tls_dialog_daily_income_time": (HEROINE, "Default", "Tutorial_TLS_general1_DailyIncome_Time"),
}
for name, (who, face, key) in SEQUENCES.items():
    xml(dialog_sequence(name, [(who, face, "Speech", key)]))

# The speaker says "tu" to the player in French, as in the saga's lessons.
for theme in THEMES:
    name, fr = theme.spa.names, theme.french
    copy(f"Tutorial_TLS_{theme.id}_Intro",
         f"Welcome to {name[0]}! It is open only for a while, so let's win its levels before it closes.",
         f"{name[1]}へようこそ！期間限定のオープンだから、閉まる前にレベルをクリアしましょう。",
         f"Bienvenue {fr.to} ! Ce spa n'ouvre que pour un temps : gagnons ses niveaux avant sa fermeture.")
    copy(f"Tutorial_TLS_{theme.id}_Phase",
         "The levels come in blocks of five. Win all five to open the chest, and the next block appears.",
         "レベルは5つずつのブロック。5つクリアすると宝箱が開いて、次のブロックが現れます。",
         "Les niveaux vont par cinq. Gagne les cinq pour ouvrir le coffre, et le groupe suivant apparaît.")
    copy(f"Tutorial_TLS_{theme.bundle}_DailyIncome",
         f"{name[0]} now earns coins for you every day. Tap its stall to collect them!",
         f"{name[1]}が毎日コインを稼いでくれます。屋台をタップして受け取りましょう！",
         f"{fr.The} te {fr.agrees('rapporte', 'rapportent')} maintenant des pièces chaque jour. "
         f"Touche {fr.agrees('son', 'leur')} étal pour les récupérer !")
    copy(f"Tutorial_TLS_{theme.bundle}_DailyIncome_Time",
         "Collect today's coins, and come back tomorrow for more. Watch a video to get twice as many!",
         "今日のコインを受け取って、また明日来てね。動画を見ると2倍もらえます！",
         "Récupère les pièces du jour, et reviens demain. Regarde une vidéo pour en avoir deux fois plus !")
