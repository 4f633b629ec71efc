/*
 * Builds the built-in settings of the three side modes, setting the lists and rewards here and
 * leaving the plain numbers to the header.
 */
#include "data/config/side_mode_config.h"

using enum CurrencyType;

TimeLimitedSpaConfig TimeLimitedSpaConfig::GetDefault() {
  // Conversion rows ascend by coinsAmount, and each repeats the rewards of the row below with more
  // gems and further boosters.
  return {.premiumManagerConfigList = {{"Halloween"}, {"Thanksgiving"}, {"Christmas"}, {"General1"}},
          .currencyConversionConfigs = {
              {0, {{Gems, 10}, {BoostAssistantSpeed, 1}}},
              {10000, {{Gems, 30}, {BoostAssistantSpeed, 1}, {BoostStationSpeed, 1}, {BoostCoins, 1}}},
              {100000,
               {{Gems, 100},
                {BoostAssistantSpeed, 1},
                {BoostStationSpeed, 1},
                {BoostCoins, 1},
                {RestorePatienceHelper, 1},
                {Freeze, 1}}},
          }};
}

// Every house of the content has five rooms, each with its reward row, and earns the same rent once finished.
HomeDecorConfig HomeDecorConfig::GetDefault() {
  constexpr int kHouseCount = 3;
  constexpr int kRoomCount = 5;
  const HomeDecorRewards roomReward{{{Coins, 20000}, {Gems, 1250}}};
  HomeDecorConfig config{.optionalSlotRewardConfig = {Gems, 3}};
  for (int house = 0; house < kHouseCount; ++house) {
    config.roomRewardConfig.push_back({house, std::vector(kRoomCount, roomReward)});
    // Pushed in the same pass as the rewards, so a house has the same index in both lists. At
    // 0.003 stars a second, the cap of 10 is reached after about 3333 seconds.
    config.locationEarningConfigs.push_back({0.003, 10});
  }
  return config;
}

MiniGameConfig MiniGameConfig::GetDefault() {
  MiniGameConfig config;
  for (const int level : {7, 20, 30, 40}) config.stageConfigs.push_back({level, {{Gems, 3}, {Coins, 500}}});
  return config;
}
