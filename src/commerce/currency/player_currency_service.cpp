/*
 * Applies deposits and withdrawals to the balances in the user's save record. BalanceOf and
 * ExpiryOf map a type to its saved field, and a null from both sends the type to special handling,
 * such as the cash of the current map, the hiring of managers or the furniture inventory. Deposit
 * and Withdraw wrap the silent DepositCurrency and WithdrawCurrency and raise F::CurrencyChanged
 * after a success. A cost of several parts is first merged by Totals and checked by Missing, and
 * only then withdrawn part by part.
 */
#include "commerce/currency/player_currency_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/save/currencies.h"
#include "data/save/user_data.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "framework/util/util.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"

namespace {

using enum CurrencyType;

::Currencies& Wallet() { return G::userData->Currencies; }

// The sum is made in 128 bits, so it cannot overflow before it is clamped. A balance of 3 with an
// amount of -5 gives 0, and the largest int64 plus 1 stays at the largest int64.
int64_t Added(int64_t balance, int64_t amount, int64_t most = std::numeric_limits<int64_t>::max()) {
  return static_cast<int64_t>(std::clamp<__int128>(__int128{balance} + amount, 0, most));
}

// Only these five have parts. The null for any other type makes BalanceOf return null too, so an
// item part with an unfit id is refused.
int64_t* PartsOf(CurrencyType item) {
  switch (item) {
    case BoostAssistantSpeed: return &Wallet().PartBoostAssistantSpeed;
    case BoostStationSpeed: return &Wallet().PartBoostStationSpeed;
    case BoostCoins: return &Wallet().PartBoostCoins;
    case RestorePatienceHelper: return &Wallet().PartRestorePatienceHelper;
    case Freeze: return &Wallet().PartFreeze;
    default: return nullptr;
  }
}

// Null for a currency that is not simply counted in the wallet.
int64_t* BalanceOf(CurrencyType type, int id) {
  switch (type) {
    case Energy: return &Wallet().Energy;
    case Gems: return &Wallet().Gems;
    case BoostAssistantSpeed: return &Wallet().BoostAssistantSpeed;
    case BoostStationSpeed: return &Wallet().BoostStationSpeed;
    case BoostCoins: return &Wallet().BoostCoins;
    case RestorePatienceHelper: return &Wallet().RestorePatienceHelper;
    case MoreTime: return &Wallet().SecondChanceToken;
    // The id is a CurrencyType stored as a number, see PlayerCurrency::ItemPart. It matters for
    // this type alone.
    case ItemPart: return PartsOf(static_cast<CurrencyType>(id));
    case MoreCustomers: return &Wallet().MoreCustomersTokens;
    case WildCard: return &Wallet().WildCards;
    case BingoToken: return &Wallet().BingoToken;
    case Stars: return &Wallet().Stars;
    case Freeze: return &Wallet().Freeze;
    case CoinsTLS: return &Wallet().CoinsTLS;
    default: return nullptr;
  }
}

// Null for a currency that is not an unlimited one.
int64_t* ExpiryOf(CurrencyType type) {
  switch (type) {
    case InfiniteEnergy: return &Wallet().InfiniteEnergy;
    case InfiniteAssistantSpeed: return &Wallet().InfiniteAssistantSpeed;
    case InfiniteStationSpeed: return &Wallet().InfiniteStationSpeed;
    case InfiniteCoins: return &Wallet().InfiniteCoins;
    case InfinitePatienceHelper: return &Wallet().InfinitePatienceHelper;
    default: return nullptr;
  }
}

// Ids come from tables and from the server, so one may lie outside the saved array.
bool AddToEntry(std::vector<int32_t>& entries, const PlayerCurrency& currency,
                int32_t most = std::numeric_limits<int32_t>::max()) {
  // The test comes before any write, so a refused entry leaves the array as it was.
  if (currency.id < 0 || currency.id >= std::ssize(entries)) return false;
  // The cast cannot lose digits, since the sum is already clamped to between 0 and a limit that is
  // itself an int32.
  entries[currency.id] = static_cast<int32_t>(Added(entries[currency.id], currency.count, most));
  return true;
}

void ExtendNoAds(int64_t seconds) {
  auto& ads = G::userData->AdData;
  // Starting from the later of the two moments adds to time that is still running. With 100
  // seconds left, 3600 more end 3700 seconds from now; after an expiry in the past they end 3600
  // seconds from now.
  const DateTime start = std::max(DateTime{ads.TemporaryNoAdsExpiredTime}, G::time->NowDateTime());
  ads.TemporaryNoAdsExpiredTime = start.AddSeconds(static_cast<double>(seconds)).ticks;
  ads.HasPurchasedTemporaryNoAdsBefore = true;
  ads.ShouldShowTemporaryNoAdsExpiredReminder = true;
  ads.ShouldShowTemporaryNoAdsExpiredReminderTooltip = true;
  // Comes after the new expiry is stored, so that a check that reads it sees the extended time.
  G::interstitialAdHandler->CheckInterstitialExclusion();
  G::interstitialAdHandler->ResetProgressiveOfferFlow();
}

bool HireManager(const PlayerCurrency& manager) {
  // The limit of 1 makes the entry a flag: hiring the same manager again leaves 1 and still
  // succeeds.
  if (!AddToEntry(Wallet().PremiumManager, manager, 1)) return false;
  const auto entry = G::collectionBookManager->GetManagerGeneralInfo(manager.id);
  // The exchange marks the entry as new and yields the mark it had before. Tracking is skipped if
  // it was already marked, or if there is no entry; the hire stands in both cases, hence true.
  if (!entry || std::exchange(entry->data().isNew, true)) return true;
  const int level = G::sagaMapService->ConvertToLevelIndex(G::sagaMapService->GetMaxCompletedLevel()) + 1;
  const auto row = G::dbService->GetPremiumManagerDB(manager.id);
  G::gameSupport->trackingHandler->TrackManagerHired(manager.id, level, row ? row->unlockLevel : 0);
  return true;
}

// The event's manager is recorded by its theme, which gives it back at each event of that theme; a theme that the
// event spa does not know records nothing.
void RecordEventManager(const std::string& theme) {
  const int index = G::timeLimitedSpaManager->GetTLSManagerIndexFrom(theme);
  if (index < 0) return;
  Util::SafeAdd(Wallet().TLSManagerPurchasedIndexList, index);
  if (const auto entry = G::collectionBookManager->GetManagerTLSGeneralInfo(index)) entry->data().isNew = true;
}

void HireEventManager(int64_t count) {
  // Capped at 1 like the other managers, so a second deposit changes nothing here.
  Wallet().PremiumManagerTLS = static_cast<int32_t>(Added(Wallet().PremiumManagerTLS, count, 1));
  RecordEventManager(G::userData->timeLimitedSpaData.bundleId);
}

bool StoreFurniture(const PlayerCurrency& furniture) {
  auto& home = G::userData->homeDecorData;
  // The inventory comes first: an id outside it ends the method before any category is marked or
  // any notice refreshed. A missing database row, by contrast, only skips the category.
  if (!AddToEntry(home.furnitureInventoryArray, furniture)) return false;
  if (const auto row = G::dbService->GetFurnitureDB(furniture.id))
    Util::SafeAdd(home.slotCategoryNewApplicableFurniture, row->slotCategory);
  G::homeDecorManager->shopManager.RefreshInventoryReadyFurnitureNotification();
  return true;
}

// WithdrawCurrency calls this after the balance has been reduced, so a refused withdrawal adds no
// progress. Coins and CoinsTLS feed the same kind of progress.
void CountSpendingTowardsVips(const PlayerCurrency& spent) {
  const auto count = [&](VIPUnlockType kind) {
    G::collectionBookManager->UpdateVIPUnlockProgress(kind, spent.count, true);
  };
  if (spent.type == Coins || spent.type == CoinsTLS) count(VIPUnlockType::SpendCash);
  if (spent.type == Gems) count(VIPUnlockType::SpendGem);
  if (spent.type == Stars) count(VIPUnlockType::SpendStar);
}

// A cost that names one currency twice must be met in full.
std::vector<PlayerCurrency> Totals(const std::vector<PlayerCurrency>& cost) {
  std::vector<PlayerCurrency> totals;
  for (const PlayerCurrency& part : cost) {
    // With 100 Gems held, parts of 60 and 50 would each pass alone, but their total of 110 does
    // not. Parts are merged only if type and id agree, so different item parts stay apart. A
    // negative count is never merged: it would lower the total, while as a part of its own it is
    // refused by CanWithdrawCurrency.
    const auto same = std::ranges::find_if(totals, [&](const auto& total) {
      return total.type == part.type && total.id == part.id && total.count >= 0 && part.count >= 0;
    });
    // Added stops at the largest int64, so huge parts cannot wrap round to a small total. The cast
    // to void gives both branches the same type.
    same == totals.end() ? totals.push_back(part) : void(same->count = Added(same->count, part.count));
  }
  return totals;
}

}  // namespace

Currencies& PlayerCurrencyService::Currencies() const { return Wallet(); }

int64_t PlayerCurrencyService::GetCount(CurrencyType currencyType, int subTarget, int currencyId) const {
  // The order is counted balances, then expiries, then the types that need their own lookup. A
  // type that none of them knows counts as 0.
  if (const int64_t* balance = BalanceOf(currencyType, subTarget)) return *balance;
  if (const int64_t* expiry = ExpiryOf(currencyType)) return *expiry;
  switch (currencyType) {
    case Coins: return G::sagaMapService->GetCurrentMapCash();
    // The sign is tested here, before the id is used as an index.
    case PremiumManager: return currencyId < 0 ? 0 : Util::SafeGet(Wallet().PremiumManager, currencyId);
    case PremiumManagerTLS: return Wallet().PremiumManagerTLS;
    default: return 0;
  }
}

bool PlayerCurrencyService::CanWithdrawCurrency(const PlayerCurrency& currency) const {
  // Taking away a negative amount would raise the balance.
  if (currency.count < 0) return false;
  // One unit held is enough, whatever the count asks for. Added then stops at zero, so a
  // withdrawal of 3 from a balance of 2 leaves 0.
  if (currency.type == Energy) return Wallet().Energy >= 1;
  if (currency.type == InfiniteEnergy) return Wallet().InfiniteEnergy != 0;
  // Without this test, a count of 0 would pass for a type that cannot be spent at all, since
  // GetCount gives 0 for it.
  const bool spendable =
      BalanceOf(currency.type, currency.id) || currency.type == Coins || currency.type == PremiumManagerTLS;
  return spendable && GetCount(currency.type, currency.id) >= currency.count;
}

std::vector<PlayerCurrency> PlayerCurrencyService::Missing(const std::vector<PlayerCurrency>& cost) const {
  std::vector<PlayerCurrency> missing;
  for (const PlayerCurrency& part : Totals(cost)) {
    // For a cost of 110 Gems with 100 held, the entry is 10 Gems.
    if (!CanWithdrawCurrency(part)) missing.push_back(part - GetCount(part.type));
  }
  return missing;
}

bool PlayerCurrencyService::CanDeposit(const CurrencyOperation& operation) const {
  return operation.Currency.count >= 0 || operation.Currency.id != 0;
}

bool PlayerCurrencyService::DepositCurrency(const CurrencyOperation& operation) {
  const PlayerCurrency& currency = operation.Currency;
  // The count is added to the later of now and the present end. At second 1000, 60 seconds give
  // 1060 if the old end was 400, and 1560 if it was 1500.
  if (int64_t* expiry = ExpiryOf(currency.type)) {
    *expiry = Added(std::max(*expiry, G::time->NowUnixTimeStamp()), currency.count);
    return true;
  }
  if (int64_t* balance = BalanceOf(currency.type, currency.id)) {
    *balance = Added(*balance, currency.count);
    // More stars can bring furniture within reach, so the notices are worked out again after the
    // balance has changed.
    if (currency.type == Stars) {
      G::homeDecorManager->shopManager.RefreshPurchasableFurnitureNotification();
      G::homeDecorManager->CheckFurnitureReminderNotif(CheckFurnitureReminder::Purchasable);
    }
    return true;
  }
  switch (currency.type) {
    // Coins are kept by the saga map service for the current map and not in the wallet, so they
    // need a read and a write through it.
    case Coins: G::sagaMapService->SetCurrentMapCash(Added(GetCount(Coins), currency.count)); return true;
    // The count plays no part: one deposit switches ads off for good as far as this method goes.
    case NoAdsToken:
      G::userData->AdData.NoAds = true;
      G::interstitialAdHandler->CheckInterstitialExclusion();
      return true;
    case TemporaryNoAdsToken: ExtendNoAds(currency.count); return true;
    case Chest: return AddToEntry(Wallet().QueuedChests, currency);
    case PremiumManager: return HireManager(currency);
    case PremiumManagerTLS: HireEventManager(currency.count); return true;
    case Furniture: return StoreFurniture(currency);
    // NextSpaIcon is accepted although it changes nothing. Types with no case, such as SagaKey,
    // are refused.
    default: return currency.type == NextSpaIcon;
  }
}

bool PlayerCurrencyService::WithdrawCurrency(const PlayerCurrency& currency) {
  // Everything below relies on this test: the count is not negative, so it can be negated, and the
  // cash held covers it, so the plain subtraction for Coins cannot go below zero.
  if (!CanWithdrawCurrency(currency)) return false;
  if (int64_t* balance = BalanceOf(currency.type, currency.id)) *balance = Added(*balance, -currency.count);
  if (currency.type == Coins) G::sagaMapService->SetCurrentMapCash(GetCount(Coins) - currency.count);
  // Hiring caps this at 1, so taking the manager away means clearing the flag.
  if (currency.type == PremiumManagerTLS) Wallet().PremiumManagerTLS = 0;
  if (currency.type == Stars) G::homeDecorManager->shopManager.RefreshPurchasableFurnitureNotification();
  CountSpendingTowardsVips(currency);
  return true;
}

bool PlayerCurrencyService::Deposit(const CurrencyOperation& operation) {
  if (!DepositCurrency(operation)) return false;
  // Raised after the change, so the count handed to listeners is the new balance. A refused
  // deposit raises nothing.
  F::CurrencyChanged(operation, {operation.Currency.type, GetCount(operation.Currency.type)},
                     F::OperationType::Deposit);
  return true;
}

bool PlayerCurrencyService::Withdraw(const CurrencyOperation& operation) {
  if (!WithdrawCurrency(operation.Currency)) return false;
  // A withdrawal of nothing succeeds but sends no signal.
  if (operation.Currency.count != 0)
    F::CurrencyChanged(operation, {operation.Currency.type, GetCount(operation.Currency.type)},
                       F::OperationType::Withdraw);
  return true;
}

bool PlayerCurrencyService::TryDeposit(std::vector<PlayerCurrency> currencies, const CurrencyOperationContext& ctx) {
  // Entries stand alone: a refusal does not undo those before it or stop those after it.
  for (const PlayerCurrency& currency : currencies) {
    if (!TryDeposit(currency, ctx))
      Log::Write(Log::Level::Warning, Format("Unable to deposit currency of type {0}", currency.type));
  }
  return !currencies.empty();
}

bool PlayerCurrencyService::TryDeposit(std::vector<PlayerCurrencyContainer> containers,
                                       const CurrencyOperationContext& ctx) {
  for (const PlayerCurrencyContainer& container : containers) {
    // A container goes through the list overload, which is false only for an empty list. The
    // warning therefore marks a container without items; a refused item gets its own warning
    // there.
    if (!TryDeposit(container, ctx))
      Log::Write(Log::Level::Warning, Format("Unable to deposit container of type {0}", container.Type));
  }
  return !containers.empty();
}

bool PlayerCurrencyService::TryWithdraw(const CurrencyOperationContext& context,
                                        std::vector<PlayerCurrency> currencies) {
  // The whole cost is checked before the first balance changes. An empty cost has nothing missing,
  // so this returns true, whereas CanWithdraw is false for it.
  if (!Missing(currencies).empty()) return false;
  // Each part is a withdrawal of its own, with the same reason and its own signal.
  for (const PlayerCurrency& currency : currencies) Withdraw({context, currency});
  return true;
}

void PlayerCurrencyService::KeepEventManagerFor(const std::string& theme) {
  // Does one thing or the other, unlike HireEventManager, which sets the flag and records the
  // theme as well.
  if (G::timeLimitedSpaManager->GetTLSManagerIndexFrom(theme) >= 0) return RecordEventManager(theme);
  Wallet().PremiumManagerTLS = 1;
}

void PlayerCurrencyService::DEBUGResetGems() { Wallet().Gems = 0; }

// Writes the balance directly, without the furniture notices and the VIP progress that
// WithdrawCurrency sets off.
void PlayerCurrencyService::ResetStars() { Wallet().Stars = 0; }
