"""The event spa's words: those of every theme, and those that each theme says in its own way."""

from rules import copy
from time_limited_spa.event_spa import THEMES

# What each theme's spa is like, in a few words that its windows share.
FLAVOUR = {
    "Halloween": (("spooky treatments by lantern light", "ランタンの灯りでちょっぴり怖い施術", "des soins frissonnants à la lueur des lanternes"),
                  ("pumpkin", "パンプキン", "citrouille")),
    "Thanksgiving": (("warm treatments for the harvest feast", "収穫祭のあたたかい施術", "des soins chaleureux pour la fête des moissons"),
                     ("harvest", "収穫", "moisson")),
    "Christmas": (("cosy treatments under the snow", "雪の下のぬくぬく施術", "des soins douillets sous la neige"),
                  ("snowglobe", "スノードーム", "boule à neige")),
    "General1": (("merry treatments under the big top", "大きなテントの陽気な施術", "des soins joyeux sous le chapiteau"),
                 ("carnival", "カーニバル", "carnaval")),
}

COMMON = {
    "Popup_TLS_Locked_Button": ("Play", "プレイ", "Jouer"),
    "Popup_TLS_Event_Button": ("Let's go!", "行きましょう！", "C'est parti !"),
    "Popup_TLS_End_Complete_NotEnd_Button": ("Wonderful", "すばらしい", "Merveilleux"),
    "Popup_TLS_End_Complete_Button": ("Collect", "受け取る", "Récupérer"),
    "Popup_TLS_End_Complete_None_Button": ("Goodbye", "さようなら", "Au revoir"),
    "Popup_TLS_End_Complete_Tag_Ended": ("Ended", "終了", "Terminé"),
    "Popup_TLS_Time": ("Ends in {0}", "残り{0}", "Fin dans {0}"),
    "Popup_TLS_HowItWorks_Title": ("How it works", "遊び方", "Comment ça marche"),
    "Popup_TLS_HowItWorks_Desc_Upgrades": ("Upgrade the event spa's stations with its own coins.",
                                           "イベントスパのコインでステーションをアップグレード。",
                                           "Améliorez les postes du spa avec ses propres pièces."),
    "Popup_TLS_HowItWorks_Desc_Phases": ("Win five levels to reach a chest, and the next five open.",
                                         "5レベルクリアで宝箱、次の5レベルが開きます。",
                                         "Gagnez cinq niveaux pour un coffre, et les cinq suivants s'ouvrent."),
    "Popup_TLS_HowItWorks_Desc_Rewards": ("Open every chest before the end to win the grand prize!",
                                          "終了までにすべての宝箱を\\n開けて大賞をゲット！",
                                          "Ouvrez tous les coffres avant la fin pour le grand prix !"),
    "HUD_TLS_DailyBonus_Claim": ("Collect", "受け取る", "Récupérer"),
    "Popup_TLS_DailyBonus_Cash": ("{0}", "{0}", "{0}"),
    "Popup_TLS_DailyBonus_Button_Claim": ("Collect", "受け取る", "Récupérer"),
    "Popup_TLS_DailyBonus_Button_Claim_2x": ("Collect x2", "2倍で受け取る", "Récupérer x2"),
    "Popup_TLS_DailyBonus_Button_Claim_Manager": ("Hire", "雇う", "Engager"),
    "Popup_TLS_General1_DailyBonus_Tooltip_Earnings": ("Earnings: {0}", "収入：{0}", "Gains : {0}"),
    "Popup_TLS_General1_DailyBonus_Tooltip_Bonus": ("Manager bonus x{0}: {1}", "マネージャーボーナス x{0}：{1}", "Bonus du gérant x{0} : {1}"),
    "Popup_TLS_General1_ExtraBonus_Title": ("Your event coins", "イベントコイン", "Vos pièces d'événement"),
    "Popup_TLS_General1_ExtraBonus_Desc": ("The coins left from the event became these rewards.",
                                           "残ったイベントコインが報酬になりました。",
                                           "Les pièces restantes de l'événement sont devenues ces récompenses."),
    "Popup_TLS_Reward_Button_Claim": ("Tap to collect", "タップで受け取る", "Touchez pour récupérer"),
    "Popup_IAP_TLS_Purchased": ("Bought!", "購入済み！", "Acheté !"),
    "Popup_IAP_TLS_Offer_Title": ("Event offer", "イベントのオファー", "Offre de l'événement"),
    "Popup_IAP_TLS_Offer_Desc": ("Bundles for the event spa come and go while it lasts. Look for them in the lobby!",
                                 "イベントスパのセットは開催中に登場します。ロビーでチェックしてください！",
                                 "Des lots pour le spa de l'événement arrivent tant qu'il dure. Cherchez-les dans le hall !"),
    "Popup_Lose_IAP_Offer_Desc": ("Only {0} coins to go!", "あと{0}コイン！", "Plus que {0} pièces !"),
    "Popup_Lose_IAP_Offer_Title_Time": ("Out of time!", "時間切れ！", "Plus de temps !"),
    "Popup_Lose_IAP_Offer_Title_Customer": ("Out of guests!", "お客様がいません！", "Plus de clients !"),
    "Popup_TLS_Lose_Title": ("Level failed", "レベル失敗", "Niveau échoué"),
    "Popup_TLS_Lose_Desc": ("Don't give up! This block of levels began at level {0}.",
                            "あきらめないで！このブロックはレベル{0}から始まりました。",
                            "N'abandonnez pas ! Ce groupe de niveaux a commencé au niveau {0}."),
    "Popup_TLS_Lose_Button_PlayLevel": ("Play level {0}", "レベル{0}をプレイ", "Jouer le niveau {0}"),
    "Popup_TLS_Lose_Button_Map": ("Map", "マップ", "Carte"),
    "Popup_TLS_Last_Chance_Title": ("Last chance!", "ラストチャンス！", "Dernière chance !"),
    "Popup_TLS_Last_Chance_Desc": ("Retry now for gems! This block of levels began at level {0}.",
                                   "ジェムで今すぐ再挑戦！このブロックはレベル{0}から始まりました。",
                                   "Réessayez tout de suite avec des gemmes ! Ce groupe de niveaux a commencé au niveau {0}."),
    "Popup_TLS_Last_Chance_Retry": ("Retry", "再挑戦", "Réessayer"),
    "Start_Screen_Extra_Timer_Button_RV": ("+{0} s", "+{0}秒", "+{0} s"),
    "Start_Screen_Extra_Customer_Button_RV": ("+{0} guest", "+{0}人", "+{0} client"),
    "Start_Screen_Extra_Button_RV_Desc_Active": ("Bonus ready!", "ボーナス準備OK！", "Bonus prêt !"),
    "Start_Screen_Extra_Button_RV_FloatingText_Active": ("Your bonus comes with the next level.", "ボーナスは次のレベルで使えます。",
                                                         "Votre bonus vous attend au prochain niveau."),
}

for key, texts in COMMON.items():
    copy(key, *texts)

for theme in THEMES:
    (what, word) = FLAVOUR[theme.id]
    key = f"Popup_TLS_{theme.id}"
    name, fr = theme.spa.names, theme.french
    copy(f"{key}_Locked_Desc", f"Reach level {{0}} to open {name[0]}: {what[0]}!", f"レベル{{0}}で{name[1]}がオープン：\\n{what[1]}！",
         f"Atteignez le niveau {{0}} pour ouvrir {fr.the} : {what[2]} !")
    copy(f"{key}_Event_Desc", f"{name[0]} is open for a short while: {what[0]}, twenty levels and a grand prize!",
         f"{name[1]}が期間限定オープン：\\n{what[1]}、\\n20レベルと大賞！",
         f"{fr.The} {fr.agrees('ouvre', 'ouvrent')} pour peu de temps : {what[2]}, vingt niveaux et un grand prix !")
    copy(f"{key}_End_Complete_NotEnd_Desc", f"You won every level of {name[0]}! The spa stays open until the event ends.",
         f"{name[1]}の全レベルをクリア！\\nイベント終了までスパは開いています。",
         f"Vous avez gagné tous les niveaux {fr.of} ! Le spa reste ouvert jusqu'à la fin.")
    copy(f"{key}_End_Complete_Desc", f"{name[0]} has closed. Your leftover {word[0]} coins became rewards!",
         f"{name[1]}は閉店しました。\\n残った{word[1]}コインが報酬に！",
         f"{fr.The} {fr.agrees('a', 'ont')} fermé. Vos pièces {word[2]} restantes sont devenues des récompenses !")
    copy(f"{key}_End_Complete_None_Desc", f"{name[0]} has closed. Thank you for visiting!",
         f"{name[1]}は閉店しました。\\nご来店ありがとうございました！", f"{fr.The} {fr.agrees('a', 'ont')} fermé. Merci de votre visite !")
    copy(f"{key}_DailyBonus_Title", "Daily income", "デイリー収入", "Revenu du jour")
    copy(f"{key}_DailyBonus_Cooldown_Description", f"{name[0]} earns again in:", f"{name[1]}の次の収入まで：",
         f"{fr.The} {fr.agrees('gagne', 'gagnent')} à nouveau dans :")
    copy(f"{key}_DailyBonus_Manager_Description", "Hire the event's manager to earn three times as much.",
         "イベントのマネージャーを雇うと収入が3倍に。", "Engagez le gérant de l'événement pour gagner trois fois plus.")
    copy(f"HUD_TLS_{theme.id}_DailyBonus_Claim_Locked_FloatingText", "Win level 11 to open the daily income.",
         "レベル11クリアでデイリー収入が開きます。", "Gagnez le niveau 11 pour ouvrir le revenu du jour.")
    for tier in (1, 2, 3):
        copy(f"Popup_IAP_TLS_{theme.id}_Title_Offer_{tier}", f"{name[0]} offer", f"{name[1]}のオファー", f"Offre {fr.of}")
