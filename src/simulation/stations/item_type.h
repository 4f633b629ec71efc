// The hand items that stations make and customers ask for.
#pragma once

#include "engine/core/fields.h"

// The order matters. ItemTypeExtensions treats None and ToddlerBalloon as the two ends of the
// valid range, and tests the runs from ItemA to ItemH and from PetFood onwards when it builds
// keys. ItemStation also uses the value as a row number in the item table, so moving an entry
// changes which row it reads.
ENUM(ItemType, None, Smoothie, HairDye, Coffee, Latte, Cookie, Cream, Collagen, Papaya, EssentialOil, PapayaSalad,
     PapayaJuice, HerbalTea, SpiceTea, HandFan, Pastry, PastryCream, Lemonade, IceLemonade, GoulashSoup, MineralWater,
     ProYogurt, AromaCandle, Croissant, ChocCroissant, Elixir, GrapeSoda, GrapeIceCream, Salad, AvocadoSalad,
     ChocolateBun, CinnamonBun, RedBerries, HandBalm, Matcha, CoconutWater, IceCoconutWater, PineappleJuice,
     SeabreezeCandle, Watermelon, Grape, LemonadeCocktail, GreeceSalad, Granola, SaladChopper, AromaTherapy, Juice,
     Cake, BathSalt, Perfume, Yogurt, PassionFruit, ChaiTea, StarFruit, MangoLassi, Ayurveda, AppleStrudel, SpiceCoffee,
     MyrrhPerfume, FruitSalad, OrganicChocolate, AloeBalm, MintTea, CaesarSalad, AgaveCocktail, ItemA, ItemB, ItemC,
     ItemD, ItemE, ItemF, ItemBC, ItemEF, StationBStationItem, ItemG, ItemH, RoyalJelly, AppleCider, Scones,
     StrawberryScones, EnglishTea, TulipOil, CheesePlater, StroopWaffle, WakeUp, PetFood, ToddlerBalloon);
