"""The treatment stations: their furniture, how they are worked and what they are called."""

from typing import Callable, NamedTuple

from kit.drawn_icons import (
    body_wrap, bubble_bath, comb, dream_pod, eyebrow, facial, float_bath, foot, foot_massage, head_massage,
    herbal_massage, herbal_steam, hop_bath, hot_spring, hot_towel, kiwi, lava_stones, light_lamp, lotion, massage,
    massage_throne, mud_bath, nail_polish, needles, oasis_pool, oil_ritual, plunge_pool, rain_shower, sand_bath,
    sauna_bucket, scissors, scrub_jar, shea_butter, shell, shower, soap, sponge, steam_cabin, sun_bed, thermal_pack,
    vine_bath)


class Pace(NamedTuple):
    """Seconds before any upgrade: the heroine's work at the start, the unattended part, and her work at the end."""

    start: float
    soak: float
    finish: float = 0


HANDS_ON = Pace(2.5, 3)
SOAK = Pace(1.5, 7)
TWO_VISITS = Pace(1.5, 5, 1.5)


class Treatment(NamedTuple):
    station: str
    tasks: tuple  # Those that have upgrade records of their own.
    model: str
    pace: Pace
    glyph: Callable  # Its drawing, on the kit's 128 sheet.
    names: tuple  # English, Japanese, French.
    variations: tuple = ()  # Further tasks, which the endless level asks for. They share the first task's upgrades.
    water: str = ""
    foam: str = ""  # What heaps on the filling; a bath of sand heaps sand, not white foam.

    @property
    def filling(self):
        """The colours that the station's model takes from what fills it, where it has its own."""
        return {key: colour for key, colour in (("water", self.water), ("foam", self.foam)) if colour}


def _treatment(station, tasks, model, pace, glyph, names, variations="", water="", foam=""):
    return Treatment(station, tuple((tasks or station).split()), model, pace, glyph, tuple(names.split("|")), tuple(variations.split()),
                     water, foam)


TREATMENTS = {it.station: it for it in (
    _treatment("Massage", "Massage LavaStoneMassage MukhaLepa SeaButterMassage", "massage_bed", HANDS_ON, massage,
               "Massage|マッサージ|Massage", "TulipMassage"),
    _treatment("HairCut", "", "haircut", HANDS_ON, scissors, "Haircut|ヘアカット|Coupe", "HairStyling"),
    _treatment("Facial", "", "facial_chair", TWO_VISITS, facial, "Facial|フェイシャル|Soin du visage"),
    _treatment("HairWash", "", "hair_wash", SOAK, lotion, "Hair Wash|シャンプー|Shampooing", "HairDry ArganHairTreatment"),
    _treatment("DeepCleansing", "", "facial_chair", TWO_VISITS, soap, "Deep Cleansing|ディープクレンジング|Nettoyage profond"),
    _treatment("Reflexology", "", "massage_bed", HANDS_ON, foot, "Reflexology|リフレクソロジー|Réflexologie"),
    _treatment("FacialScrub", "FacialScrub BlackSoapMask", "facial_chair", TWO_VISITS, sponge, "Facial Scrub|フェイススクラブ|Gommage du visage"),
    _treatment("PediMani", "Pedicure", "mani_pedi", SOAK, nail_polish, "Nail Care|ネイルケア|Soin des ongles", "Manicure Henna"),
    _treatment("HeadMassage", "HeadMassage HeadOilMassage", "hair_wash", TWO_VISITS, head_massage, "Head Massage|ヘッドスパ|Massage crânien"),
    _treatment("ThermalTreatment", "", "massage_bed", TWO_VISITS, thermal_pack, "Thermal Pack|温熱パック|Soin thermal"),
    _treatment("Eyebrow", "EyebrowWaxing", "facial_chair", HANDS_ON, eyebrow, "Brow Styling|アイブロウ|Sourcils", "EyebrowMicroblading"),
    _treatment("HotTub", "BubbleBath", "hot_tub", SOAK, bubble_bath, "Bubble Bath|ジャグジー|Bain à remous"),
    _treatment("BodyScrub", "", "massage_bed", HANDS_ON, scrub_jar, "Body Scrub|ボディスクラブ|Gommage du corps"),
    _treatment("HairTreatment", "Keratin", "haircut", TWO_VISITS, comb, "Hair Care|ヘアトリートメント|Soin capillaire", "Glossing"),
    _treatment("BlueLight", "", "light_pod", SOAK, light_lamp, "Light Therapy|光セラピー|Luminothérapie", water="#7CC4FF"),
    _treatment("BodyWrap", "", "massage_bed", HANDS_ON, body_wrap, "Body Wrap|ボディラップ|Enveloppement"),
    _treatment("VinoBath", "", "bath", SOAK, vine_bath, "Vine Bath|ワイン風呂|Bain de vigne", water="#B8456F"),
    _treatment("Sauna", "", "sauna", SOAK, sauna_bucket, "Sauna|サウナ|Sauna", "HotStoneMassage"),
    _treatment("HotTowel", "", "facial_chair", TWO_VISITS, hot_towel, "Hot Towel|ホットタオル|Serviette chaude"),
    _treatment("ColdWater", "", "shower", SOAK, shower, "Cold Shower|冷水シャワー|Douche froide"),
    _treatment("Acupuncture", "", "massage_bed", HANDS_ON, needles, "Acupuncture|鍼|Acupuncture"),
    _treatment("ShellMassage", "", "massage_bed", HANDS_ON, shell, "Shell Massage|シェルマッサージ|Massage aux coquillages"),
    _treatment("TropicalFruitFacial", "", "facial_chair", TWO_VISITS, kiwi, "Fruit Facial|フルーツパック|Masque aux fruits"),
    _treatment("SandBathTherapy", "", "bath", SOAK, sand_bath, "Sand Bath|砂風呂|Bain de sable", water="#E8C27E",
               foam="#C99A55"),
    _treatment("SantoriniHairCut", "", "haircut", TWO_VISITS, scissors, "Island Haircut|アイランドカット|Coupe des îles"),
    _treatment("SantoriniMassage", "", "massage_bed", HANDS_ON, massage, "Olive Massage|オリーブマッサージ|Massage à l’olive"),
    _treatment("FootMassage", "", "mani_pedi", HANDS_ON, foot_massage, "Foot Massage|フットマッサージ|Massage des pieds", "NailTreatment"),
    _treatment("Pool", "Pool SaltPool", "plunge_pool", SOAK, plunge_pool, "Plunge Pool|プール|Bassin", water="#5FD2F2"),
    _treatment("VichyShower", "", "rain_bed", HANDS_ON, rain_shower, "Rain Massage|レインシャワー|Douche à affusion"),
    _treatment("FloatTherapy", "FloatTherapy FloatAromaTherapy", "bath", TWO_VISITS, float_bath, "Float Bath|フロートバス|Bain flottant", water="#A9B4FF"),
    _treatment("HeatBath", "HeatBath OasisFloat MudBath", "hot_tub", SOAK, hot_spring, "Hot Spring|温泉|Source chaude"),
    _treatment("Shirodara", "", "rain_bed", TWO_VISITS, oil_ritual, "Warm Oil Ritual|シロダーラ|Rituel à l’huile"),
    _treatment("UvTanning", "", "light_booth", TWO_VISITS, sun_bed, "Sun Bed|日焼けベッド|Solarium", water="#D9A0FF"),
    _treatment("SteamSauna", "", "steam_cabin", SOAK, steam_cabin, "Steam Cabin|スチームサウナ|Cabine de vapeur"),
    _treatment("TherapyThrone", "", "throne", SOAK, massage_throne, "Massage Throne|マッサージチェア|Trône de massage"),
    _treatment("LagerBath", "", "bath", TWO_VISITS, hop_bath, "Hop Bath|ホップ風呂|Bain de houblon", water="#F2B33D"),
    _treatment("HerbalSauna", "", "steam_bed", SOAK, herbal_steam, "Herbal Steam|ハーブサウナ|Vapeur aux herbes", "LeafWrap"),
    _treatment("RelaxingPod", "", "light_pod", SOAK, dream_pod, "Dream Pod|リラックスポッド|Cocon de détente", water="#9CF0D2"),
)}

STATION_OF_TASK = {task: it.station for it in TREATMENTS.values() for task in it.tasks + it.variations}

def _black_soap():
    return soap("#5E4B4F")


# Tasks that give their station a name and a look of its own, in a spa that offers them first.
SPECIALITIES = {
    "LavaStoneMassage": dict(glyph=lava_stones, names=("Lava Stone Massage", "溶岩石マッサージ", "Pierres de lave")),
    "MukhaLepa": dict(glyph=herbal_massage, names=("Herbal Massage", "ハーブマッサージ", "Massage aux plantes")),
    "SeaButterMassage": dict(glyph=shea_butter, names=("Shea Massage", "シアバターマッサージ", "Massage au karité")),
    "BlackSoapMask": dict(glyph=_black_soap, names=("Black Soap Mask", "黒石けんパック", "Masque au savon noir")),
    "OasisFloat": dict(glyph=oasis_pool, names=("Oasis Pool", "オアシスプール", "Bassin de l’oasis"), water="#4FDCCB"),
    "MudBath": dict(glyph=mud_bath, names=("Mud Bath", "泥風呂", "Bain de boue"), water="#9A6B4A"),
}

# The game spawns these once, with every seat inside the one template.
SHARED_STATIONS = ("HotTub", "Sauna", "HeatBath")


def offered(tasks):
    """The treatment as a spa offers it: `tasks` names its main task, then any others."""
    tasks = tuple(tasks.split())
    return TREATMENTS[STATION_OF_TASK[tasks[0]]]._replace(tasks=tasks, **SPECIALITIES.get(tasks[0], {}))
