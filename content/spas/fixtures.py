"""The stations that are neither a treatment nor a counter: their pictures and their names."""

from kit.drawn_icons import air_freshener, balloons, boiler, cash_register, mop_bucket, pet_bowl, sofa, waste_bin, water_heater, water_pump

# The drawing of each fixture, and its names.
FIXTURES = {
    "Waiting": (sofa, ("Waiting Seats", "待合スペース", "Salle d’attente")),
    "CashRegister": (cash_register, ("Register", "レジ", "Caisse")),
    "TrashCan": (waste_bin, ("Bin", "ごみ箱", "Poubelle")),
    "Heater": (boiler, ("Boiler", "ボイラー", "Chaudière")),
    "ModernHeater": (water_heater, ("Water Heater", "給湯器", "Chauffe-eau")),
    "WaterPump": (water_pump, ("Warm Water Pump", "温水ポンプ", "Pompe à eau chaude")),
}

# With a line on what the tool's upgrade does. A katakana name of two words keeps an invisible space between them, so
# that a narrow card breaks it there rather than shrink it below its neighbours' size.
TOOLS = {
    "CustomerStatusPerfume": (air_freshener, ("Air Freshener", "芳香器", "Diffuseur"),
                              ("Keeps the air fresh by itself.", "自動で空気をさわやかに保ちます。", "Parfume l’air tout seul.")),
    "CustomerStatusDirtCleaner": (mop_bucket, ("Cleaner", "清掃スタッフ", "Agent d’entretien"),
                                  ("A cleaner mops up the mud for you.", "スタッフが泥を掃除してくれます。", "Un agent nettoie la boue pour vous.")),
    "CustomerStatusPetFood": (pet_bowl, ("Pet Feeder", "ペット\u200bフィーダー", "Gamelle"),
                              ("Pets help themselves.", "ペットが自分でごはんを食べます。", "Les animaux se servent seuls.")),
    "CustomerStatusBalloon": (balloons, ("Balloon Stand", "風船スタンド", "Stand de ballons"),
                              ("Toddlers fetch their own balloon.", "子どもが自分で風船を取ります。", "Les petits prennent leur ballon.")),
}
