// One amount of one currency: a price, a reward or a change of balance.
#pragma once

#include <map>

#include "commerce/currency/serializable_player_currency.h"
#include "engine/core/date_time.h"
#include "events/card_collection/collection_chest_type.h"

// Carries a currency's type, its count and an id as a plain value that can be copied, compared and
// scaled. The converting constructor and ToSerializable lead from and to the serializable form,
// and BatchConvert does the first for a whole list. The named factories fix the type and, for
// chests, item parts and furniture, put the right kind of number into the id. Nothing here limits
// a count, so it may be negative; the service applies the limits when it changes a balance.
struct PlayerCurrency {
  CurrencyType type = CurrencyType::None;
  int64_t count = 0;  // Seconds, for the timed currencies.
  int32_t id = 0;     // Which booster part, chest, manager or piece of furniture.
  FIELDS(type, count, id)

  // Item names for logs and purchase reports, and for economy events. Some types have none.
  static const std::map<CurrencyType, std::string> AsString;
  static const std::map<CurrencyType, std::string> AsStringTrackingNew;

  PlayerCurrency() = default;
  // An id left out is 0, which is also a valid index for types whose id picks an entry, such as
  // PremiumManager.
  PlayerCurrency(CurrencyType type, int64_t count, int32_t id = 0) : type(type), count(count), id(id) {}
  // Left implicit on purpose of use: BatchConvert relies on it to build a vector straight from a
  // range of serializable entries.
  PlayerCurrency(const SerializablePlayerCurrency& data) : PlayerCurrency(data.Type, data.Amount, data.TargetId) {}
  SerializablePlayerCurrency ToSerializable() const { return {type, count, id}; }
  static std::vector<PlayerCurrency> BatchConvert(const std::vector<SerializablePlayerCurrency>& data);

  static PlayerCurrency Empty() { return {}; }
  static PlayerCurrency Energy(int64_t count) { return {CurrencyType::Energy, count}; }
  static PlayerCurrency Gems(int64_t count) { return {CurrencyType::Gems, count}; }
  static PlayerCurrency Coins(int64_t count) { return {CurrencyType::Coins, count}; }
  static PlayerCurrency Stars(int64_t count) { return {CurrencyType::Stars, count}; }
  static PlayerCurrency CoinsTLS(int64_t count) { return {CurrencyType::CoinsTLS, count}; }
  static PlayerCurrency BoostAssistantSpeed(int64_t count) { return {CurrencyType::BoostAssistantSpeed, count}; }
  static PlayerCurrency BoostStationSpeed(int64_t count) { return {CurrencyType::BoostStationSpeed, count}; }
  static PlayerCurrency BoostCoins(int64_t count) { return {CurrencyType::BoostCoins, count}; }
  static PlayerCurrency RestorePatienceHelper(int64_t count) { return {CurrencyType::RestorePatienceHelper, count}; }
  static PlayerCurrency Freeze(int64_t count) { return {CurrencyType::Freeze, count}; }
  static PlayerCurrency MoreTime(int64_t count) { return {CurrencyType::MoreTime, count}; }
  static PlayerCurrency WildCard(int64_t count) { return {CurrencyType::WildCard, count}; }
  static PlayerCurrency BingoToken(int64_t count) { return {CurrencyType::BingoToken, count}; }
  // This and the other factories for unlimited currencies take a length of time, not an end time;
  // DepositCurrency turns it into an expiry.
  static PlayerCurrency InfiniteCoinsBoost(int64_t seconds) { return {CurrencyType::InfiniteCoins, seconds}; }
  static PlayerCurrency InfiniteAssistantSpeed(int64_t seconds) {
    return {CurrencyType::InfiniteAssistantSpeed, seconds};
  }
  static PlayerCurrency InfiniteStationSpeed(int64_t seconds) { return {CurrencyType::InfiniteStationSpeed, seconds}; }
  static PlayerCurrency InfinitePatienceHelper(int64_t seconds) {
    return {CurrencyType::InfinitePatienceHelper, seconds};
  }
  static PlayerCurrency InfiniteEnergy(TimeSpan duration);
  // The chest's kind becomes the id, which a deposit uses as the index into QueuedChests.
  static PlayerCurrency Chest(int count, CollectionChestType chest) {
    return {CurrencyType::Chest, count, ToInt(chest)};
  }
  // The id holds the number of the currency that the part belongs to. The service casts it back to
  // a CurrencyType to find the balance of parts, and refuses a type that has none.
  static PlayerCurrency ItemPart(int64_t count, CurrencyType part) {
    return {CurrencyType::ItemPart, count, ToInt(part)};
  }
  // The index serves twice on deposit: as the position in the furniture inventory and as the key
  // of the furniture's database row.
  static PlayerCurrency Furniture(int count, int furnitureIndex) {
    return {CurrencyType::Furniture, count, furnitureIndex};
  }

  // Arithmetic keeps the type and drops the id.
  PlayerCurrency operator*(std::integral auto factor) const { return {type, count * factor}; }
  PlayerCurrency operator*(float factor) const;   // Rounds, halves to even.
  PlayerCurrency operator*(double factor) const;  // Truncates.
  // The right side is a bare amount, so two currencies cannot be added to each other by mistake.
  PlayerCurrency operator+(int64_t amount) const { return {type, count + amount}; }
  // May go below zero: 5 less 8 is -3. Positive turns such a result into 0.
  PlayerCurrency operator-(int64_t amount) const { return {type, count - amount}; }
  static PlayerCurrency Positive(PlayerCurrency currency);

  // Tests the type and not the count, so Gems(0) is not empty.
  bool IsEmpty() const { return type == CurrencyType::None; }
  std::string ToString() const;
  static std::string GetCurrencyType(const PlayerCurrency& currency);
  bool operator==(const PlayerCurrency&) const = default;
};

// Adds to the first entry of the same type, or else appends.
std::vector<PlayerCurrency>& operator+=(std::vector<PlayerCurrency>& list, PlayerCurrency added);
