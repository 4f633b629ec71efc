/*
 * Builds the endless level's default spa mappings and milestone rewards, and answers lookups by
 * wave or difficulty. The mappings are written in a short form that one helper expands while the
 * table is built, so the config holds the full source names. GetDefault joins the two file-local
 * tables and leaves the other settings at their header values. The lookups all go through
 * EntryOrLast, so they read whatever tables the config holds at that moment, and an empty table
 * makes them throw.
 */
#include "data/config/endless_level_config.h"

#include "data/config/entry_or_last.h"

namespace {

// Takes sources in short: task "B2" is "StationBTask2", and item "BC" is "ItemBC".
EndlessLevelTaskMappingWrapper Spa(std::vector<EndlessLevelMappingData> tasks,
                                   std::vector<EndlessLevelMappingData> items) {
  // Only the first two characters are read, so a task code must be one station letter and one
  // digit: "B12" would end up as "StationBTask1". The new string is complete before it is
  // assigned, so reading nameSource while replacing it does no harm.
  for (auto& task : tasks) task.nameSource = fmt::format("Station{}Task{}", task.nameSource[0], task.nameSource[1]);
  // The whole code is kept behind the prefix, so item codes may have one letter or several.
  // Neither loop touches nameResult.
  for (auto& item : items) item.nameSource.insert(0, "Item");
  // The lists were taken by value, so they can be moved out here. Both have the same type:
  // swapping them would still compile, but would exchange tasks and items.
  return {std::move(tasks), std::move(items)};
}

// The position in this list is the key, as mappingDatas goes by spa id. Inserting or reordering an
// entry therefore changes the mapping of other spas, and a new spa belongs at the end. Entries
// need not cover the same codes: the first has a single item, and the third has items A, B and D
// but no C.
std::vector<EndlessLevelTaskMappingWrapper> DefaultMappings() {
  // In each call the tasks come first and the items second, both as pairs of short source and
  // result name. Result names repeat between spas, "Pedicure" for one, so a result name alone does
  // not tell which spa it came from.
  return {
      Spa({{"A1", "Massage"}, {"B1", "HairCut"}, {"C1", "Facial"}}, {{"A", "Smoothie"}}),
      Spa({{"A1", "HairCut"}, {"B1", "HairWash"}, {"B2", "HairDry"}, {"C1", "DeepCleansing"}},
          {{"A", "Coffee"}, {"B", "Cream"}, {"C", "Collagen"}}),
      Spa({{"A1", "Reflexology"}, {"B1", "FacialScrub"}, {"C1", "Pedicure"}, {"C2", "Manicure"}},
          {{"A", "Matcha"}, {"B", "ProYogurt"}, {"D", "GoulashSoup"}}),
      Spa({{"A1", "LavaStoneMassage"},
           {"B1", "HeadMassage"},
           {"B2", "HeadOilMassage"},
           {"C1", "Pedicure"},
           {"C2", "Manicure"}},
          {{"A", "PapayaJuice"}, {"B", "HerbalTea"}, {"C", "Spices"}, {"D", "PapayaSalad"}}),
      Spa({{"A1", "ThermalTreatment"}, {"B1", "EyebrowWaxing"}, {"B2", "EyebrowMicroblading"}, {"C1", "BubbleBath"}},
          {{"A", "GoulashSoup"}, {"B", "Lemonade"}, {"D", "Pastry"}, {"BC", "IceLemonade"}}),
      Spa({{"A1", "BodyScrub"}, {"B1", "Keratin"}, {"B2", "Glossing"}, {"C1", "BlueLight"}}, {{"A", "ProYogurt"},
                                                                                              {"B", "Croissant"},
                                                                                              {"D", "MineralWater"},
                                                                                              {"E", "AromaCandle"},
                                                                                              {"BC", "ChocCroissant"}}),
      Spa({{"A1", "FacialScrub"}, {"B1", "BodyWrap"}, {"C1", "VinoBath"}},
          {{"A", "Elixir"}, {"B", "GrapeSoda"}, {"E", "Salad"}, {"BC", "GrapeIceCream"}, {"EF", "AvocadoSalad"}}),
      Spa({{"A1", "Sauna"}, {"B1", "HotTowel"}, {"C1", "ColdWater"}, {"D1", "Acupuncture"}},
          {{"A", "ChocolateBun"}, {"B", "RedBerries"}, {"D", "CinnamonBun"}, {"E", "HandBalm"}}),
      Spa({{"A1", "ShellMassage"}, {"B1", "TropicalFruitFacial"}, {"C1", "SandBathTherapy"}},
          {{"A", "Collagen"},
           {"B", "CoconutWater"},
           {"D", "PineappleJuice"},
           {"E", "Pastry"},
           {"G", "SeabreezeCandle"},
           {"BC", "IceCoconutWater"}}),
      Spa({{"A1", "SantoriniHairCut"}, {"B1", "SantoriniMassage"}, {"C1", "FootMassage"}, {"D1", "Pool"}},
          {{"A", "Watermelon"}, {"B", "Lemonade"}, {"D", "Grape"}, {"E", "GreeceSalad"}, {"BC", "LemonadeCocktail"}}),
      Spa({{"A1", "VichyShower"}, {"B1", "FloatTherapy"}, {"B2", "floatAromaTherapy"}, {"C1", "HeatBath"}},
          {{"A", "Yogurt"}, {"B", "SaladChopper"}, {"D", "Granola"}, {"E", "Smoothie"}}),
      Spa({{"A1", "Massage"},
           {"B1", "FootMassage"},
           {"B2", "NailTreatment"},
           {"C1", "Pool"},
           {"C2", "SaltPool"},
           {"D1", "HairCut"}},
          {{"A", "Juice"}, {"B", "Cake"}, {"D", "Perfume"}}),
      Spa({{"A1", "MukhaLepa"}, {"B1", "Shirodara"}, {"C1", "Pedicure"}, {"C2", "Henna"}},
          {{"A", "StarFruit"}, {"B", "Ayurveda"}, {"D", "MangoLassi"}, {"E", "PassionFruit"}, {"G", "ChaiTea"}}),
      Spa({{"A1", "Massage"}, {"B1", "Pedicure"}, {"B2", "Henna"}, {"C1", "UvTanning"}, {"D1", "VinoBath"}},
          {{"A", "ProYogurt"}, {"B", "AppleStrudel"}, {"D", "AromaCandle"}, {"E", "Elixir"}, {"G", "MineralWater"}}),
      Spa({{"A1", "DeepCleansing"}, {"B1", "Sauna"}, {"B2", "HotStoneMassage"}, {"C1", "MudBath"}, {"D1", "ColdWater"}},
          {{"A", "MintTea"}, {"B", "AloeBalm"}, {"D", "CaesarSalad"}, {"E", "AgaveCocktail"}}),
      Spa({{"A1", "SeaButterMassage"},
           {"B1", "OasisFloat"},
           {"C1", "HairWash"},
           {"C2", "ArganHairTreatment"},
           {"D1", "BlackSoapMask"}},
          {{"A", "MyrrhPerfume"},
           {"B", "SpiceCoffee"},
           {"D", "OrganicChocolate"},
           {"E", "CoconutWater"},
           {"G", "FruitSalad"}}),
      Spa({{"A1", "FacialScrub"},
           {"B1", "HairCut"},
           {"B2", "HairStyling"},
           {"C1", "SteamSauna"},
           {"D1", "TherapyThrone"}},
          {{"A", "RoyalJelly"}, {"B", "Scones"}, {"D", "EnglishTea"}, {"E", "AppleCider"}, {"BC", "StrawberryScones"}}),
      Spa({{"A1", "LagerBath"},
           {"B1", "Massage"},
           {"B2", "TulipMassage"},
           {"C1", "LeafWrap"},
           {"C2", "HerbalSauna"},
           {"D1", "RelaxingPod"}},
          {{"A", "CheesePlater"}, {"B", "Lemonade"}, {"D", "StroopWaffle"}, {"BC", "IceLemonade"}}),
  };
}

// Rows ascend by their first number, from 10 to 500. The second number is 0 for the first three
// rows, 1 for the next two and 2 for the last. Each row ends in a list of currency and amount
// pairs, so one milestone can carry several rewards.
LOMilestoneConfig DefaultMilestones() {
  using enum CurrencyType;
  return {{
      {10, 0, {{Coins, 500}}},
      {30, 0, {{Gems, 20}}},
      {80, 0, {{Coins, 1000}, {BoostAssistantSpeed, 1}, {BoostStationSpeed, 1}}},
      {150, 1, {{Gems, 20}, {BoostCoins, 1}, {Freeze, 1}}},
      {250, 1, {{Coins, 5000}, {RestorePatienceHelper, 1}, {MoreCustomers, 1}, {MoreTime, 1}}},
      {500,
       2,
       {{Gems, 100},
        {BoostAssistantSpeed, 1},
        {BoostStationSpeed, 1},
        {BoostCoins, 1},
        {MoreCustomers, 1},
        {MoreTime, 1}}},
  }};
}

}  // namespace

EndlessLevelConfig EndlessLevelConfig::GetDefault() {
  // Designated initializers must keep the declaration order, mappings before milestones. Fields
  // not named here take their header defaults, whereas a plainly constructed EndlessLevelConfig
  // has no mappings at all.
  return {.mappingDatas = DefaultMappings(), .milestoneConfig = DefaultMilestones()};
}

// With the default eight entries, wave 0 gives 3, wave 7 gives 6, and wave 20 is clamped to index
// 7 and also gives 6. A negative wave reads the first entry.
int EndlessLevelConfig::SpawnCapOfWave(int wave) const { return EntryOrLast(spawnCap, wave); }

int EndlessLevelConfig::SpawnNumberOfDifficulty(int difficulty) const {
  // The index is the wave's difficulty, not its number: difficulty 3 gives 5 customers by default.
  return EntryOrLast(waveSpawnNumber, difficulty);
}

int EndlessLevelConfig::SpawnIntervalAfterWave(int wave) const {
  // The default list has seven entries where the other two have eight, so wave 7 already reads the
  // last one, 5 seconds. Each lookup clamps to its own table, so the lists may differ in length.
  return EntryOrLast(spawnIntervalSecBetweenWave, wave);
}
