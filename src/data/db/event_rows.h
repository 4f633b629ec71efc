// Design rows of bingo, cards, the lottery wheel, the daily calendar and friend invites.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "events/card_collection/card_rarity.h"

// Describes bingo sets, card collections, wheel contents, calendar days and invite rewards as
// plain data without methods. The rows refer to each other by stored numbers or enum values and
// not by pointers, so nothing here checks that a referenced row exists. A member absent from the
// JSON keeps the default given here and cannot be told from a stored zero.
struct BingoSetItemData {
  int32_t Id = 0;
  std::string Name;
  FIELDS(Id, Name)
};

struct BingoSetDB {
  std::string setName;
  std::vector<BingoSetItemData> setItems;
  FIELDS(setName, setItems)
};

struct BingoGeneralDB {
  std::vector<PlayerCurrency> rewards;
  // Wider than the int32_t counts around it, so keep totals built from it in int64_t too.
  int64_t gemsPerItemConvert = 0;
  int32_t unlocksAt = 0;
  FIELDS(rewards, gemsPerItemConvert, unlocksAt)
};

struct CardCollectionDB {
  int32_t id = 0;
  std::string key;
  int32_t unlockLevel = 0;
  PlayerCurrencyContainer reward;
  FIELDS(id, key, unlockLevel, reward)
};

struct CardDB {
  int32_t collection = 0;
  int32_t cardId = 0;
  std::string key;
  CardRarity rarity{};
  // A list per card, and it may be empty; check its size before indexing.
  std::vector<int32_t> cardMax;
  int32_t weight = 0;
  FIELDS(collection, cardId, key, rarity, cardMax, weight)
};

struct ChestItem {
  CardRarity Card{};
  int32_t Amount = 0;
  FIELDS(Card, Amount)
};

struct CollectionChestDB {
  CollectionChestType Chest{};
  std::vector<ChestItem> Items;
  // Names rarities only, with no amounts, so it is separate from what Items grants and may name a
  // rarity that Items lacks.
  std::vector<CardRarity> HighChanceFor;
  FIELDS(Chest, Items, HighChanceFor)
};

struct CardCollectionGeneralDB {
  std::vector<int32_t> weightCoef;
  std::vector<CardRarity> giveMissing;
  int32_t giveMissingNthTime = 0;
  int32_t giveMissingLevelCap = 0;
  FIELDS(weightCoef, giveMissing, giveMissingNthTime, giveMissingLevelCap)
};

// Separate from CardRarity, so a wheel rarity cannot be passed where a card's is expected.
ENUM(WheelRarity, Common, Uncommon, Rare, Epic, Legendary);

struct LotteryWheelLayoutDB {
  int32_t layoutId = 0;
  // Holds ids, not positions: an id of 12 has to be searched for among the LotteryWheelRewardDB
  // rows and is not row 12.
  std::vector<int32_t> rewardIds;
  FIELDS(layoutId, rewardIds)
};

struct LotteryWheelRarityDB {
  WheelRarity rarity{};
  int32_t weight = 0;
  int32_t guaranteedClaimAmount = 0;
  FIELDS(rarity, weight, guaranteedClaimAmount)
};

struct LotteryWheelRewardDB {
  int32_t id = 0;
  WheelRarity rarity{};
  PlayerCurrencyContainer reward;
  FIELDS(id, rarity, reward)
};

struct LotteryWheelSpinDB {
  int32_t spinId = 0;
  // Matches the layoutId of a LotteryWheelLayoutDB row; several spins may share one layout.
  int32_t layoutId = 0;
  int32_t rewardIndex = 0;
  bool nearMiss = false;
  FIELDS(spinId, layoutId, rewardIndex, nearMiss)
};

struct LotteryWheelGeneralDB {
  bool guaranteedRewardRepeats = false;
  int32_t freeSpinHours = 0;
  int32_t guaranteedRewardTime = 0;
  int32_t unlockLevel = 0;
  int32_t welcomeWindowSurfaceHours = 0;
  int32_t adsRequired = 0;
  int32_t hoursSinceLastSpinForReminder = 0;
  // Nothing ties the length of this list to that of guaranteedRewards, so check both sizes before
  // using one index on both.
  std::vector<int32_t> guaranteedTiers;
  std::vector<PlayerCurrencyContainer> guaranteedRewards;
  FIELDS(guaranteedRewardRepeats, freeSpinHours, guaranteedRewardTime, unlockLevel, welcomeWindowSurfaceHours,
         adsRequired, hoursSinceLastSpinForReminder, guaranteedTiers, guaranteedRewards)
};

struct DailyCalendarDB {
  int32_t cycle = 0;
  int32_t id = 0;
  // One currency a day, whereas an invite row carries a list of containers.
  PlayerCurrency reward;
  bool isSpecial = false;
  FIELDS(cycle, id, reward, isSpecial)
};

struct InviteFriendsDB {
  int32_t id = 0;
  std::vector<PlayerCurrencyContainer> rewards;
  FIELDS(id, rewards)
};
