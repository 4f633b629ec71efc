// Every kind of station. The numbers index the saved upgrades, so only append.
#pragma once

#include "engine/core/fields.h"

// Puts stations that serve customers and stations that make items in one list, which spawn points,
// unlock rows and upgrades share. None comes first, so it is what an empty field holds and what
// the factory returns for a name it cannot match. StationTypeCount closes the list and equals the
// number of values before it, so a new kind goes right ahead of it. The spelling matters as well:
// the factory parses these names from task steps, and a step with an old name would resolve to
// None.
ENUM(StationType, None, CashRegister, Facial, HairCut, Massage, Smoothie, HairDye, Waiting, TrashCan, Coffee, HairWash,
     Cookie, Milk, Cream, DeepCleansing, Collagen, Papaya, EssentialOil, HeadMassage, PapayaSalad, PapayaJuice,
     PediMani, HerbalTea, Spices, HandFan, Pastry, PastryCream, Lemonade, Ice, Eyebrow, GoulashSoup, ThermalTreatment,
     Heater, HotTub, MineralWater, ProYogurt, AromaCandle, Croissant, BodyScrub, BlueLight, HairTreatment, Chocolate,
     Elixir, GrapeSoda, IceCream, Salad, Avocado, BodyWrap, VinoBath, FacialScrub, LavaStoneMassage, Sauna, ColdWater,
     Acupuncture, HotTowel, HotChocolate, CinnamonBuns, RedBerries, HandBalm, Matcha, Reflexology, ShellMassage,
     TropicalFruitFacial, SandBathTherapy, CoconutWater, PineappleJuice, SeabreezeCandle, FootMassage, Pool, Watermelon,
     Cocktail, Grape, GreeceSalad, SantoriniMassage, SantoriniHairCut, VichyShower, FloatTherapy, Granola, SaladChopper,
     AromaTherapy, Juice, Cake, BathSalt, Perfume, Yogurt, HeatBath, ModernHeater, Shirodara, PassionFruit, ChaiTea,
     StarFruit, MangoLassi, Ayurveda, UvTanning, AppleStrudel, SpiceCoffee, MyrrhPerfume, FruitSalad, OrganicChocolate,
     WaterPump, AloeBalm, MintTea, CaesarSalad, AgaveCocktail, StationA, StationB, StationC, StationD, StationItemA,
     StationItemB, StationItemC, StationItemD, StationItemE, StationItemF, StationBStationItem, StationAInteraction,
     StationItemG, StationItemH, MarmaladeFacial, SteamSauna, TherapyThrone, RoyalJelly, AppleCider, Scones,
     StrawberryJam, EnglishTea, HerbalSauna, LagerBath, RelaxingPod, TulipOil, CheesePlater, StroopWaffle, WakeUp,
     CustomerStatusPerfume, CustomerStatusDirtCleaner, CustomerStatusPetFood, CustomerStatusBalloon, StationTypeCount);
