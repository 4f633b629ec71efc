/*
 * Gives currencies their text names and supplies the conversions and arithmetic that the header
 * only declares. The two tables are constant and keyed by type; GetCurrencyType reads the first
 * and ToString prints through it. The operators return new values, except the list operator, which
 * changes the list it is given.
 */
#include "commerce/currency/player_currency.h"

#include "commerce/currency/currency_type.h"
#include "engine/core/math.h"

// Chest and TemporaryNoAdsToken are among the types with no entry, so look names up with find, as
// GetCurrencyType does, and be ready for a miss.
const std::map<CurrencyType, std::string> PlayerCurrency::AsString = {
    {CurrencyType::Energy, "energy"},
    {CurrencyType::InfiniteEnergy, "inf_energy"},
    {CurrencyType::Coins, "coins"},
    {CurrencyType::Gems, "gems"},
    {CurrencyType::BoostAssistantSpeed, "boost_as"},
    {CurrencyType::BoostStationSpeed, "boost_ss"},
    {CurrencyType::BoostCoins, "boost_coins"},
    {CurrencyType::RestorePatienceHelper, "restore_patience_helper"},
    {CurrencyType::MoreTime, "more_time"},
    {CurrencyType::InfiniteAssistantSpeed, "inf_assistant_speed"},
    {CurrencyType::InfiniteStationSpeed, "inf_station_speed"},
    {CurrencyType::InfiniteCoins, "inf_coins"},
    {CurrencyType::InfinitePatienceHelper, "inf_patience_helper"},
    {CurrencyType::ItemPart, "item_part"},
    {CurrencyType::MoreCustomers, "more_customers"},
    {CurrencyType::SagaKey, "saga_key"},
    {CurrencyType::NoAdsToken, "no_ads_token"},
    {CurrencyType::WildCard, "wild_card"},
    {CurrencyType::BingoToken, "bingo_token"},
    {CurrencyType::PremiumManager, "premium_manager"},
    {CurrencyType::Stars, "stars"},
    {CurrencyType::Furniture, "furniture"},
    {CurrencyType::Freeze, "freeze"},
    {CurrencyType::PremiumManagerTLS, "premium_manager_tls"},
    {CurrencyType::CoinsTLS, "coins_tls"},
};

// Covers the same types as AsString with partly different words. It cannot be reversed:
// PremiumManager and PremiumManagerTLS both give "premium_manager".
const std::map<CurrencyType, std::string> PlayerCurrency::AsStringTrackingNew = {
    {CurrencyType::Energy, "heart"},
    {CurrencyType::InfiniteEnergy, "inf_energy"},
    {CurrencyType::Coins, "cash"},
    {CurrencyType::Gems, "gem"},
    {CurrencyType::BoostAssistantSpeed, "quick_shoes"},
    {CurrencyType::BoostStationSpeed, "premium_service"},
    {CurrencyType::BoostCoins, "double_cash"},
    {CurrencyType::RestorePatienceHelper, "helper"},
    {CurrencyType::MoreTime, "more_time"},
    {CurrencyType::InfiniteAssistantSpeed, "inf_assistant_speed"},
    {CurrencyType::InfiniteStationSpeed, "inf_station_speed"},
    {CurrencyType::InfiniteCoins, "inf_coins"},
    {CurrencyType::InfinitePatienceHelper, "inf_patience_helper"},
    {CurrencyType::ItemPart, "item_part"},
    {CurrencyType::MoreCustomers, "more_customers"},
    {CurrencyType::SagaKey, "key"},
    {CurrencyType::NoAdsToken, "no_ads_token"},
    {CurrencyType::WildCard, "wild_card"},
    {CurrencyType::BingoToken, "bingo_token"},
    {CurrencyType::PremiumManager, "premium_manager"},
    {CurrencyType::Stars, "star"},
    {CurrencyType::Furniture, "furniture"},
    {CurrencyType::Freeze, "freeze"},
    {CurrencyType::PremiumManagerTLS, "premium_manager"},
    {CurrencyType::CoinsTLS, "seasonalcurrency"},
};

// The range constructor turns each element into a PlayerCurrency through the implicit converting
// constructor. Order and duplicates are kept, and an empty list gives an empty one.
std::vector<PlayerCurrency> PlayerCurrency::BatchConvert(const std::vector<SerializablePlayerCurrency>& data) {
  return {data.begin(), data.end()};
}

// Integer division drops the part of a second: 90.9 seconds become a count of 90.
PlayerCurrency PlayerCurrency::InfiniteEnergy(TimeSpan duration) {
  return {CurrencyType::InfiniteEnergy, duration.ticks / TimeSpan::kTicksPerSecond};
}

// The product is formed in float, which holds every whole number exactly only up to 16,777,216. A
// count of 5 times 0.5f is 2.5 and gives 2; a count of 7 gives 3.5 and so 4.
PlayerCurrency PlayerCurrency::operator*(float factor) const {
  return {type, RoundToInt(static_cast<float>(count) * factor)};
}

// The cast cuts towards zero: 7 times 0.5 gives 3, and -7 times 0.5 gives -3. The suffix of a
// literal decides between this and the float overload.
PlayerCurrency PlayerCurrency::operator*(double factor) const {
  return {type, static_cast<int64_t>(static_cast<double>(count) * factor)};
}

// A negative count becomes 0 with the type kept; a count of zero or more comes back unchanged, id
// included.
PlayerCurrency PlayerCurrency::Positive(PlayerCurrency currency) {
  return currency.count < 0 ? PlayerCurrency(currency.type, 0) : currency;
}

std::string PlayerCurrency::ToString() const {
  return fmt::format("PlayerCurrency Type:{} Count:{}", GetCurrencyType(*this), count);
}

std::string PlayerCurrency::GetCurrencyType(const PlayerCurrency& currency) {
  const auto name = AsString.find(currency.type);
  return name != AsString.end() ? name->second : EnumName(currency.type);
}

// Adding 3 Gems to a list of 5 Gems and 2 Coins gives 8 Gems and 2 Coins, with the order kept. The
// returned reference is the same list, so additions can be chained.
std::vector<PlayerCurrency>& operator+=(std::vector<PlayerCurrency>& list, PlayerCurrency added) {
  const auto entry = std::ranges::find(list, added.type, &PlayerCurrency::type);
  if (entry == list.end()) {
    list.push_back(added);
  } else {
    *entry = *entry + added.count;
  }
  return list;
}
