"""What customers ask to be brought, and the counters that make it."""

from functools import partial
from typing import Callable, NamedTuple, Union

from art import WHITE
from kit.drawn_icons import (aloe_balm, avocado, bun, cake_slice, candle, cheese_board, cherries, chili, chocolate, coconut, coffee_cup,
                             cream_jar, croissant, elixir, fruit_salad, granola_bowl, grapes, herbal_oil, honey_jar, ice_cream,
                             ice_cube, lotion, passion_fruit, perfume, pretzel, salad_bowl, scone, serum, smoothie, soup_bowl,
                             star_fruit, strawberry, strudel, syrup_waffle, tea_bowl, water_bottle, watermelon, yogurt_bowl,
                             yogurt_pot)


class Item(NamedTuple):
    name: str
    station: str
    shape: str
    machine: str
    fill: str
    glyph: Union[str, Callable]  # An emoji, or the drawing of an item that has one.
    names: tuple  # English, Japanese, French.
    base: str  # The item that must be in hand, and is turned into this one.


def _item(name, shape, machine, fill, glyph, names, station="", base=""):
    if callable(glyph):
        # A drawn item shows its own colour: a glass of papaya juice is orange.
        glyph = partial(glyph, fill)
    return Item(name, station or name, shape, machine, fill, glyph, tuple(names.split("|")), base)


ITEMS = {it.name: it for it in (
    _item("Smoothie", "glass", "blender", "#FF8FB8", smoothie, "Smoothie|スムージー|Smoothie"),
    _item("Coffee", "cup", "dispenser", "#8A5638", coffee_cup, "Coffee|コーヒー|Café"),
    _item("Cream", "jar", "rack", "#FFD9E6", cream_jar, "Blossom Cream|フラワークリーム|Crème florale"),
    _item("Collagen", "bottle", "rack", "#7FC8FF", serum, "Collagen Drops|コラーゲン|Collagène"),
    _item("Matcha", "cup", "teapot", "#8CC152", tea_bowl, "Matcha|抹茶|Matcha"),
    _item("ProYogurt", "bowl", "dispenser", "#FFF3F0", yogurt_bowl, "Live Yogurt|生ヨーグルト|Yaourt fermier"),
    _item("GoulashSoup", "bowl", "oven", "#D9573B", soup_bowl, "Hearty Soup|具だくさんスープ|Goulasch"),
    _item("PapayaJuice", "glass", "blender", "#FF9A4D", smoothie, "Papaya Juice|パパイヤジュース|Jus de papaye"),
    _item("HerbalTea", "cup", "teapot", "#A5C85A", tea_bowl, "Herbal Tea|ハーブティー|Tisane"),
    _item("SpiceTea", "cup", "rack", "#D9622B", chili, "Spiced Tea|スパイスティー|Thé épicé", "Spices", "HerbalTea"),
    _item("PapayaSalad", "bowl", "basket", "#FFB65C", salad_bowl, "Papaya Salad|パパイヤサラダ|Salade de papaye"),
    _item("Lemonade", "glass", "dispenser", "#FFE45C", smoothie, "Lemonade|レモネード|Citronnade"),
    _item("IceLemonade", "glass", "dispenser", "#BFEFFF", ice_cube, "Iced Lemonade|アイスレモネード|Citronnade glacée", "Ice", "Lemonade"),
    _item("Pastry", "pastry", "oven", "#E8A858", pretzel, "Pastry|焼き菓子|Viennoiserie"),
    _item("Croissant", "pastry", "oven", "#EDB15E", croissant, "Croissant|クロワッサン|Croissant"),
    _item("ChocCroissant", "pastry", "dispenser", "#74452E", chocolate, "Chocolate Croissant|チョコクロワッサン|Croissant au chocolat", "Chocolate", "Croissant"),
    _item("MineralWater", "bottle", "dispenser", "#8FE0F5", water_bottle, "Mineral Water|ミネラルウォーター|Eau minérale"),
    _item("AromaCandle", "candle", "rack", "#D9B8FF", candle, "Scented Candle|アロマキャンドル|Bougie parfumée"),
    _item("Elixir", "bottle", "rack", "#6FDC9A", elixir, "Elixir|エリクサー|Élixir"),
    _item("GrapeSoda", "glass", "dispenser", "#A366D9", smoothie, "Grape Soda|グレープソーダ|Soda au raisin"),
    _item("GrapeIceCream", "glass", "blender", "#EBD2FF", ice_cream, "Grape Float|グレープフロート|Soda glacé", "IceCream", "GrapeSoda"),
    _item("Salad", "bowl", "basket", "#8FD65C", salad_bowl, "Salad|サラダ|Salade"),
    _item("AvocadoSalad", "bowl", "basket", "#4F9440", avocado, "Avocado Salad|アボカドサラダ|Salade d’avocat", "Avocado", "Salad"),
    _item("ChocolateBun", "cake", "oven", "#74452E", partial(bun, "#E8B56A"), "Chocolate Bun|チョコパン|Brioche au chocolat", "HotChocolate"),
    _item("RedBerries", "bowl", "basket", "#E8405A", cherries, "Red Berries|赤いベリー|Baies rouges"),
    _item("CinnamonBun", "pastry", "oven", "#D18E4E", bun, "Cinnamon Bun|シナモンロール|Roulé à la cannelle", "CinnamonBuns"),
    _item("HandBalm", "jar", "rack", "#FFF0B8", lotion, "Hand Balm|ハンドバーム|Baume pour les mains"),
    _item("CoconutWater", "fruit", "basket", "#8A5F3F", coconut, "Coconut Water|ココナッツウォーター|Eau de coco"),
    _item("IceCoconutWater", "glass", "dispenser", "#DDF7FF", ice_cube, "Iced Coconut|アイスココナッツ|Coco glacée", "Ice", "CoconutWater"),
    _item("PineappleJuice", "glass", "blender", "#FFD23C", smoothie, "Pineapple Juice|パインジュース|Jus d’ananas"),
    _item("SeabreezeCandle", "candle", "rack", "#8FE5E0", candle, "Sea Breeze Candle|潮風キャンドル|Bougie marine"),
    _item("Watermelon", "fruit", "basket", "#FF6478", watermelon, "Watermelon|スイカ|Pastèque"),
    _item("Grape", "fruit", "basket", "#9B5FD0", grapes, "Grapes|ぶどう|Raisin"),
    _item("GreeceSalad", "bowl", "basket", "#8FD65C", partial(salad_bowl, topping=WHITE), "Feta Salad|フェタサラダ|Salade à la feta"),
    _item("LemonadeCocktail", "glass", "blender", "#FF8A5C", smoothie, "Lemon Cocktail|レモンカクテル|Cocktail citron", "Cocktail", "Lemonade"),
    _item("Yogurt", "jar", "dispenser", "#FFF8F0", yogurt_pot, "Yogurt|ヨーグルト|Yaourt"),
    _item("SaladChopper", "bowl", "blender", "#8FD65C", salad_bowl, "Chopped Salad|チョップドサラダ|Salade croquante"),
    _item("Granola", "bowl", "dispenser", "#D9A55F", granola_bowl, "Granola|グラノーラ|Granola"),
    _item("Juice", "glass", "blender", "#FFA63C", partial(smoothie, fruit="#FFA63C"), "Orange Juice|オレンジジュース|Jus d’orange"),
    _item("Cake", "cake", "oven", "#FBE0B5", cake_slice, "Cake|ケーキ|Gâteau"),
    _item("Perfume", "bottle", "rack", "#FF9EC4", partial(perfume, flower="#E8405A"), "Rose Perfume|ローズの香水|Parfum de rose"),
    _item("StarFruit", "fruit", "basket", "#F2DC4A", star_fruit, "Star Fruit|スターフルーツ|Carambole"),
    _item("Ayurveda", "bottle", "rack", "#79B85A", herbal_oil, "Herbal Oil|ハーブオイル|Huile de plantes"),
    _item("MangoLassi", "glass", "blender", "#FFB83C", partial(smoothie, fruit="#FF9A3C", creamy=True), "Mango Lassi|マンゴーラッシー|Lassi à la mangue"),
    _item("PassionFruit", "fruit", "basket", "#8E3F74", passion_fruit, "Passion Fruit|パッションフルーツ|Fruit de la passion"),
    _item("ChaiTea", "cup", "teapot", "#C48A55", coffee_cup, "Chai|チャイ|Chaï"),
    # In Japanese the strudel alone, as a longer katakana word would not stand on a card's line with its counter.
    _item("AppleStrudel", "pastry", "oven", "#E8B56A", strudel, "Apple Strudel|シュトルーデル|Strudel aux pommes"),
    _item("MintTea", "cup", "teapot", "#7FD9A0", tea_bowl, "Mint Tea|ミントティー|Thé à la menthe"),
    _item("AloeBalm", "jar", "rack", "#B5EBA0", aloe_balm, "Aloe Balm|アロエバーム|Baume à l’aloès"),
    _item("CaesarSalad", "bowl", "basket", "#B5D96A", partial(salad_bowl, topping="#E0A85A"), "Caesar Salad|シーザーサラダ|Salade César"),
    _item("AgaveCocktail", "glass", "blender", "#FF8A5C", smoothie, "Agave Cocktail|アガベカクテル|Cocktail d’agave"),
    _item("MyrrhPerfume", "bottle", "rack", "#E39A3B", perfume, "Myrrh Perfume|ミルラの香水|Parfum de myrrhe"),
    _item("SpiceCoffee", "cup", "teapot", "#7A4A30", coffee_cup, "Spiced Coffee|スパイスコーヒー|Café épicé"),
    _item("OrganicChocolate", "cake", "rack", "#74452E", chocolate, "Chocolate|チョコレート|Chocolat"),
    _item("FruitSalad", "bowl", "basket", "#FF7F6B", fruit_salad, "Fruit Salad|フルーツサラダ|Salade de fruits"),
    _item("RoyalJelly", "jar", "rack", "#FFC94A", honey_jar, "Royal Jelly|ローヤルゼリー|Gelée royale"),
    _item("Scones", "cake", "oven", "#EDC080", scone, "Scones|スコーン|Scones"),
    _item("StrawberryScones", "cake", "rack", "#F0566E", strawberry, "Jam Scones|ジャムスコーン|Scones à la fraise", "StrawberryJam", "Scones"),
    _item("EnglishTea", "cup", "teapot", "#B5693A", coffee_cup, "Black Tea|紅茶|Thé noir"),
    _item("AppleCider", "glass", "dispenser", "#E8A53C", partial(smoothie, fruit="#E8405A"), "Apple Cider|アップルサイダー|Cidre"),
    _item("CheesePlater", "cake", "basket", "#FFD45C", cheese_board, "Cheese Platter|チーズの盛り合わせ|Plateau de fromages"),
    _item("StroopWaffle", "pastry", "oven", "#D6964A", syrup_waffle, "Syrup Waffle|シロップワッフル|Gaufre au sirop"),
)}
