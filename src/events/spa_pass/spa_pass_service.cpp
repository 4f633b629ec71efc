/*
 * Runs the spa pass on top of one record in the player's save: it starts and renews the pass,
 * turns points into tiers, pays out rewards and handles the premium purchase. CurrentTier counts
 * finished tiers, so the rewards with an index below it are unlocked. The methods fetch the record
 * anew through Record and treat a null as no running pass. Beside the real progress, VisualData
 * holds what the badge and the window last showed; the view data is built from it, so newly earned
 * progress can be animated before it is shown as reached.
 */
#include "events/spa_pass/spa_pass_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_source_reason.h"
#include "commerce/store/sold_once.h"
#include "data/save/currencies.h"
#include "data/save/iap_data.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "events/special_event_service.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"

namespace {

constexpr std::string_view kDefaultPremiumProduct = "offer19";
constexpr int kPremiumEnergy = Currencies::MaxSpaPassEnergy;

bool Contains(const std::vector<int32_t>& list, int value) { return std::ranges::find(list, value) != list.end(); }

TrackingHandler& Tracking() { return *G::gameSupport->trackingHandler; }

// A full bar once no tier is left to need points.
float Fraction(int points, int needed) {
  // The zero case also avoids a division by zero, and the casts keep the fraction: 5 of 20 points
  // gives 0.25, where integer division would give 0.
  return needed == 0 ? 1.0f : static_cast<float>(points) / static_cast<float>(needed);
}

}  // namespace

// An Id of 0 stands for no pass. The pointer leads into the live save, so writes through it change
// the player's record directly.
SpaPassPlayerData* SpaPassService::Record() const {
  SpaPassPlayerData& pass = G::userData->PlayerSpecialEvents.SpaPass;
  return pass.Id != 0 ? &pass : nullptr;
}

// Reads the config copied into the save when the pass was started or last refreshed, not the
// current event list, so a running pass keeps working while no list is loaded.
const SpaPassConfigData* SpaPassService::Config() const {
  const SpaPassPlayerData* pass = Record();
  return pass ? &pass->LastValidConfigData.Data : nullptr;
}

bool SpaPassService::IsSpaPassActive() const { return Record() != nullptr; }

void SpaPassService::TryUpdateEventStatus() {
  const bool started = CheckEventStatus();
  const SpaPassPlayerData* pass = Record();
  // Every pass of the local list has the same id, so a new pass is seeded by its start, not by its id alone.
  if (pass && (started || VisualData.Id != pass->Id)) SeedDisplayValues();
}

// Needs a running pass, which the caller has checked. Display and real values become equal here,
// so a pass that has just begun has nothing to animate.
void SpaPassService::SeedDisplayValues() {
  const SpaPassPlayerData& pass = *Record();
  VisualData.BadgeTier = VisualData.PopupTier = pass.CurrentTier;
  VisualData.PopupPoints = pass.Experience;
  VisualData.BadgeProgress = Progress();
  VisualData.Id = pass.Id;
}

bool SpaPassService::CheckEventStatus() {
  PlayerSpecialEvents& events = G::userData->PlayerSpecialEvents;
  const auto& list = G::specialEventService->EventConfigs.Config;
  // Level 23 still counts as locked and 24 is the first that passes. A loaded list without a spa
  // pass clears the record as well, whereas a list that is not loaded proves nothing and leaves a
  // running pass alone below.
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() <= kUnlockAboveLevel || (list && !list->SpaPass)) {
    events.SpaPass = {};
    return false;
  }
  if (!list) return false;
  // The list is known to hold a spa pass here, because the first check has already returned for
  // one that does not.
  const SpaPassConfig& config = *list->SpaPass;
  const int64_t now = G::time->NowUnixTimeStamp();
  SpaPassPlayerData& pass = events.SpaPass;
  if (pass.Id == 0) {
    pass = {};
    pass.ResetEvent(now, config);
    ++events.spaPassCycleCounter;
    Tracking().TrackSpaPassStarted();
    return true;
  }
  // Claims are stored as tier indexes. Once one exists the pass keeps its stored config, since in
  // another config the same index could mean a different reward.
  if (!pass.ClaimedTiersFree.empty() || !pass.ClaimedTiersPaid.empty()) return false;
  // With nothing claimed yet, a config of the same id can replace the stored one without touching
  // tier or points; a different id starts the pass over.
  if (pass.Id == config.Config.Id) {
    pass.LastValidConfigData = config;
    return false;
  }
  ++events.spaPassCycleCounter;
  pass.ResetEvent(now, config);
  return true;
}

int SpaPassService::GetCurrentTier() const {
  const SpaPassPlayerData* pass = Record();
  return pass ? pass->CurrentTier : 0;
}

int SpaPassService::GetCurrentExperience() const {
  const SpaPassPlayerData* pass = Record();
  return pass ? pass->Experience : 0;
}

// The 0 returned past the last tier is relied on elsewhere: it ends the loop in IncreaseProgress
// and makes Fraction report a full bar.
int SpaPassService::GetNeededExperience(int tier) const {
  const SpaPassConfigData* config = Config();
  if (!config || tier < 0 || tier >= std::ssize(config->Experience)) return 0;
  return config->Experience[tier];
}

float SpaPassService::Progress() const {
  return Fraction(GetCurrentExperience(), GetNeededExperience(GetCurrentTier()));
}

// Also true without a pass, so callers that need a running one have to test for it separately.
bool SpaPassService::IsSpaPassCompleted() const {
  const SpaPassConfigData* config = Config();
  return !config || GetCurrentTier() >= std::ssize(config->Experience);
}

int SpaPassService::GetSpaPassPointsForLevel(LevelInfoData levelInfo) const {
  if (!Record()) return 0;
  if (G::levelDataStorage && G::levelDataStorage->isEndlessLevel) return 0;
  return kPointsPerLevel;
}

// One gain can finish several tiers, and the rest carries over. With tiers that need 20 and 30, a
// player at tier 0 with 15 points who gains 40 has 55: 20 go to the first tier, 30 to the second,
// and 5 are left at tier 2.
void SpaPassService::IncreaseProgress(int points) {
  SpaPassPlayerData* pass = Record();
  if (points == 0 || !pass || IsSpaPassCompleted()) return;
  pass->Experience += points;
  VisualData.BadgeAddPoints = points;
  int need = GetNeededExperience(pass->CurrentTier);
  while (pass->Experience >= need) {
    pass->NewBadge = true;
    pass->Experience -= need;
    ++pass->CurrentTier;
    need = GetNeededExperience(pass->CurrentTier);
    G::userData->Stats.SpaPassPoppedTime = 0;
    Tracking().TrackSpaPassProgress();
    // Past the last tier the need is 0, which any remaining points satisfy, so without this break
    // the loop would not end.
    if (need == 0) break;
  }
  // A completed pass returns at the top of the method, so the completion is tracked once, by the
  // gain that reaches the end.
  if (IsSpaPassCompleted()) Tracking().TrackSpaPassCompleted();
  F::SpaPassUpdated();
}

int SpaPassService::GetUnclaimedRewardCount() const {
  const SpaPassPlayerData* pass = Record();
  const SpaPassConfigData* config = Config();
  if (!pass || !config) return 0;
  // Limits the count to tiers that exist in the config. At tier 3 on a paid pass with one free
  // reward taken, the result is 2 free plus 3 premium, so 5.
  const int unlocked = std::min<int>(pass->CurrentTier, std::ssize(config->Experience));
  int count = 0;
  for (int tier = 0; tier < unlocked; ++tier) {
    count += !Contains(pass->ClaimedTiersFree, tier);
    count += pass->Paid && !Contains(pass->ClaimedTiersPaid, tier);
  }
  return count;
}

bool SpaPassService::IsRewardClaimed(int index, PassType passType) const {
  const SpaPassPlayerData* pass = Record();
  if (!pass) return false;
  return Contains(passType == PassType::Premium ? pass->ClaimedTiersPaid : pass->ClaimedTiersFree, index);
}

// Appends to the given list and does not clear it. Item parts are gathered into one container of
// their own in both modes; uncompressed, each other reward gets its own container.
bool SpaPassService::TryGetRewards(int index, PassType passType, std::vector<PlayerCurrencyContainer>& rewards,
                                   bool compressRewards) const {
  using enum PlayerCurrencyContainer::ContainerType;
  const SpaPassConfigData* config = Config();
  if (!config) return false;
  const auto& track = passType == PassType::Premium ? config->RewardsPaid : config->RewardsFree;
  // An index outside the track is not a failure: the result is true with nothing added, and false
  // is kept for a missing pass.
  if (index < 0 || index >= std::ssize(track)) return true;
  std::vector<PlayerCurrency> parts, collected;
  for (const SerializablePlayerCurrency& reward : track[index].Rewards) {
    const PlayerCurrency amount(reward);
    if (amount.type == CurrencyType::ItemPart) {
      parts.push_back(amount);
    } else if (compressRewards) {
      collected.push_back(amount);
    } else {
      rewards.push_back({None, 0, {amount}});
    }
  }
  // The box goes in before the item parts, so a caller that takes only the first container gets
  // the box.
  if (collected.size() >= 2) rewards.push_back({Box, 0, collected});
  if (!parts.empty()) rewards.push_back({ItemPart, 0, parts});
  if (parts.empty() && collected.size() == 1) rewards.push_back({None, 0, collected});
  return true;
}

// Refuses a tier that is not finished, a premium reward on an unpaid pass and a second claim, all
// before anything is changed. With CurrentTier 3, the indexes 0 to 2 can be claimed.
bool SpaPassService::TryClaimReward(int index, PassType passType) {
  SpaPassPlayerData* pass = Record();
  if (!pass || index < 0 || index >= pass->CurrentTier) return false;
  if (passType == PassType::Premium && !pass->Paid) return false;
  if (IsRewardClaimed(index, passType)) return false;
  std::vector<PlayerCurrencyContainer> rewards;
  if (!TryGetRewards(index, passType, rewards, false)) return false;

  // The rewards and their claim reach the disk in the claim's own save, so a kill cannot pay a tier twice.
  const SaveBatch batch;
  G::playerCurrencyService->TryDeposit(rewards, CurrencyOperationContext::SpaPass(index));
  (passType == PassType::Premium ? pass->ClaimedTiersPaid : pass->ClaimedTiersFree).push_back(index);
  std::vector<PlayerCurrency> amounts;
  for (const PlayerCurrencyContainer& container : rewards) {
    amounts.insert(amounts.end(), container.Items.begin(), container.Items.end());
  }
  Tracking().TrackSpaPassClaimMilestoneRewardEconomyEvent(index, amounts);
  // Sent after the index is in the claimed list, so a listener that asks IsRewardClaimed already
  // gets true.
  F::SpaPassRewardClaimed(index, passType);
  // A claim lets the next automatic popup come at once.
  G::userData->Stats.SpaPassPoppedTime = DateTime{}.UnixSeconds();
  G::Save(true);
  return true;
}

bool SpaPassService::TryGetConfigData(SpaPassConfigData& config) const {
  const SpaPassConfigData* data = Config();
  if (!data) return false;
  config = *data;
  return true;
}

bool SpaPassService::IsSpaPassPaid() const {
  const SpaPassPlayerData* pass = Record();
  return pass && pass->Paid;
}

bool SpaPassService::IsSpaPassPremiumRewardActive() const {
  return IsSpaPassPaid() && IsRewardClaimed(0, PassType::Premium);
}

// The configured product is used only if the store side has a target for it; otherwise the default
// id is returned, so the result is not empty.
std::string SpaPassService::GetSpaPassPremiumProductId() const {
  const SpaPassConfigData* config = Config();
  if (config && !config->PassProductId.empty() && G::commerceService->GetCommerceTarget(config->PassProductId)) {
    return config->PassProductId;
  }
  return std::string(kDefaultPremiumProduct);
}

// Only starts the purchase. The pass becomes paid in OnPurchaseHandled, which recognises the order
// by the source reason passed on here.
void SpaPassService::TryPurchaseSpaPass(const std::string& productId) {
  if (!G::networkService->HasConnection() || !G::internetAvailable) {
    F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "TryPurchaseSpaPass");
    return;
  }
  if (!Record() || productId.empty()) return;
  const auto target = G::commerceService->GetCommerceTarget(productId);
  if (!target) return;
  G::commerceService->TryPurchase({*target, CurrencyOperationContext::Iap(productId)}, IapSourceReason::SpaPass());
}

bool SpaPassService::MayPassBeHad(const std::vector<Purchase>& awaited) const {
  return Record() && !IsSpaPassPaid() && SoldOnce::NoneYetToCome(awaited, IapSourceReason::SPA_PASS);
}

void SpaPassService::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::SPA_PASS) return;
  // A pass that ended while the store was asked gives way to the next one, which the purchase is then for.
  if (!Record()) TryUpdateEventStatus();
  SpaPassPlayerData* pass = Record();
  if (!pass) Log::Warning("A spa pass was bought while no pass can run; only its energy and extra time are granted");
  // Has to be set before the claim below, because TryClaimReward refuses premium rewards on an
  // unpaid pass.
  if (pass) pass->Paid = true;
  const CurrencyOperationContext context = CurrencyOperationContext::SpaPass(0);
  const int64_t energy = G::playerCurrencyService->GetCount(CurrencyType::Energy);
  // Tops energy up to the limit instead of adding a fixed amount: if the limit were 8, a player
  // with 5 would get 3, and one with 8 or more would get none and lose none.
  if (energy < kPremiumEnergy)
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Energy(kPremiumEnergy - energy), context);
  G::playerCurrencyService->TryDeposit(PlayerCurrency::MoreTime(1), context);
  // Succeeds only when the first tier is already finished; at tier 0 the call returns false and
  // the reward stays to be claimed later.
  if (pass) TryClaimReward(0, PassType::Premium);
  F::EventBundlePurchased();
}

void SpaPassService::OpenSpaPassConfirmPopup(OfferedSource offeredSource) {
  const auto data = TryGetSpaConfirmViewData();
  if (!data) return;
  F::OpenSpaPassConfirmation(*data);
  cachedLastOfferedSource = offeredSource;
}

std::optional<SpaPassConfirmViewData> SpaPassService::TryGetSpaConfirmViewData() const {
  if (IsSpaPassPaid()) return std::nullopt;
  SpaPassConfirmViewData data;
  data.ProductId = GetSpaPassPremiumProductId();
  data.ExpireTime = GetSpaPassEndTime();
  const IAPHandler& store = *G::gameSupport->iapHandler;
  // Until the store is initialised and knows the product there is no item, and the window gets a
  // dash as the price together with the loading flag.
  const IAPDataItem* item = store.iapInitialized ? store.GetIAP(data.ProductId) : nullptr;
  data.PriceData = {.Price = item ? item->normalPrice : "-",
                    .SagaMapId = G::sagaMapService->GetCurrentMapId(),
                    .IsLoading = item == nullptr,
                    .Currency = PlayerCurrency::Empty()};
  return data;
}

std::optional<std::string> SpaPassService::TryGetSpaPassShopBundle() const {
  if (!Record() || IsSpaPassPaid()) return std::nullopt;
  return GetSpaPassPremiumProductId();
}

int64_t SpaPassService::GetSpaPassStartTime() const {
  const SpaPassPlayerData* pass = Record();
  return pass ? pass->StartTimestamp : 0;
}

DateTime SpaPassService::GetSpaPassEndTime() const {
  const SpaPassPlayerData* pass = Record();
  DateTime end;
  // The end is not stored: the event service works it out from the pass's type and start, and if
  // it cannot, the result is the same as without a pass.
  if (!pass || !G::specialEventService->TryGetEventEndTime(pass->type, pass->StartTimestamp, end)) return DateTime{};
  return end;
}

TimeSpan SpaPassService::GetSpaPassRemainingTime() const {
  const SpaPassPlayerData* pass = Record();
  DateTime end;
  if (!pass || !G::specialEventService->TryGetEventEndTime(pass->type, pass->StartTimestamp, end)) return {};
  return end - G::time->NowDateTime();
}

// A true result also records the time and so uses up the interval; call it only when the popup
// will really be shown. After a popup at 10:00, a call at 15:59 is refused and one at 16:00
// passes.
bool SpaPassService::TryShowSpaPassPopup() {
  if (!Record() || GetUnclaimedRewardCount() == 0) return false;
  const int64_t popped = G::userData->Stats.SpaPassPoppedTime;
  // IncreaseProgress writes 0 when a tier is finished, which is read here as the earliest date, so
  // the wait is over at once.
  const DateTime last = popped < 1 ? DateTime{} : DateTime::FromUnixSeconds(popped);
  const DateTime now = G::time->NowDateTime();
  if (last + spaPassPoppingFrequency > now) return false;
  G::userData->Stats.SpaPassPoppedTime = now.UnixSeconds();
  return true;
}

void SpaPassService::SetNewRewardsNone() {
  if (SpaPassPlayerData* pass = Record()) pass->NewBadge = false;
  // Sent even without a pass, so listeners must cope with there being none.
  F::SpaPassUpdated();
}

bool SpaPassService::IsNewRewardsUnlocked() const {
  const SpaPassPlayerData* pass = Record();
  return pass && pass->NewBadge;
}

std::shared_ptr<SpaPassBadgeViewData> SpaPassService::TryGetSpaPassBadgeViewData() const {
  const SpaPassPlayerData* pass = Record();
  if (!pass) return nullptr;
  auto data = std::make_shared<SpaPassBadgeViewData>();
  // While the badge still has to catch up, it shows what the player saw last.
  if (CanAnimateBadge()) {
    data->Progress = VisualData.BadgeProgress;
  } else {
    data->Progress = Progress();
    data->ClaimableCount = GetUnclaimedRewardCount();
  }
  data->EndTime = GetSpaPassEndTime();
  data->Unseen = pass->NewBadge;
  data->Premium = pass->Paid;
  return data;
}

bool SpaPassService::CanAnimateBadge() const {
  const SpaPassPlayerData* pass = Record();
  if (!pass) return false;
  // The tier is compared as well because equal fractions can belong to different tiers: 10 of 20
  // and 15 of 30 are both 0.5. The small tolerance keeps float rounding from counting as progress.
  return VisualData.BadgeTier != pass->CurrentTier || std::abs(Progress() - VisualData.BadgeProgress) > 0.001f;
}

// Can be used once per change: on success the badge's display values are moved to the real ones,
// so the next call returns false until more is earned. The outputs are zeroed first and stay zero
// on failure.
bool SpaPassService::TryAnimateSpaPassBadge(float& from, float& to, float& duration, int& addPoints) {
  from = to = duration = 0;
  addPoints = 0;
  if (!CanAnimateBadge()) return false;
  const float progress = Progress();
  const int oldTier = std::exchange(VisualData.BadgeTier, GetCurrentTier());
  VisualData.BadgeProgress = progress;
  from = progress;
  to = oldTier == VisualData.BadgeTier ? progress : 1.0f;
  duration = BadgeFillAnimation;
  addPoints = VisualData.BadgeAddPoints;
  return true;
}

// Brings badge and window up to the real progress in one step, which drops any animation still
// waiting.
void SpaPassService::ResetDisplayValues() {
  VisualData.BadgeTier = VisualData.PopupTier = GetCurrentTier();
  VisualData.BadgeProgress = Progress();
  VisualData.PopupPoints = GetCurrentExperience();
}

bool SpaPassService::FillSpaPassEntries(std::vector<SpaPassEntryViewData>& entries, int& focusIndex) const {
  using Cell = SpaPassSimpleEntryViewData::DisplayType;
  focusIndex = 0;
  const SpaPassConfigData* config = Config();
  // The three lists are read with the same tier index, so a config whose lengths differ is
  // rejected before any row is added.
  if (!config || config->Experience.size() != config->RewardsFree.size() ||
      config->Experience.size() != config->RewardsPaid.size()) {
    return false;
  }
  // Rows follow the tier the window last showed, not the real one: with PopupTier 2 and a real
  // tier of 4, rows 2 and 3 still appear locked until the display values catch up.
  const int shown = VisualData.PopupTier;
  const bool paid = IsSpaPassPaid();
  const int map = G::sagaMapService->GetCurrentMapId();
  // Asks for compressed rewards because a cell has room for one container; a tier without a reward
  // gives an empty optional.
  const auto first = [&](int tier, PassType type) -> std::optional<PlayerCurrencyContainer> {
    std::vector<PlayerCurrencyContainer> rewards;
    TryGetRewards(tier, type, rewards, true);
    if (rewards.empty()) return std::nullopt;
    return rewards.front();
  };
  int lastDone = -1;
  const size_t before = entries.size();
  for (int tier = 0; tier < std::ssize(config->Experience); ++tier) {
    SpaPassEntryViewData row;
    row.IsCurrent = tier == shown;
    row.IsPremium = paid;
    row.Level = tier;
    // The first tier stays Special even after it is finished, as it is tested first.
    row.Type = tier == 0      ? SpaPassEntryViewData::DisplayType::Special
               : tier < shown ? SpaPassEntryViewData::DisplayType::Completed
                              : SpaPassEntryViewData::DisplayType::None;
    const bool freeClaimed = IsRewardClaimed(tier, PassType::Free);
    const bool paidClaimed = IsRewardClaimed(tier, PassType::Premium);
    row.FreeData = {.Background = true,
                    .Display = freeClaimed     ? Cell::Claimed
                               : tier >= shown ? Cell::Locked
                                               : Cell::Claimable,
                    .Reward = first(tier, PassType::Free),
                    .SagaMapId = map};
    row.PremiumData = {.Background = paid,
                       .Display = paidClaimed     ? Cell::Claimed
                                  : tier >= shown ? Cell::Locked
                                  : paid          ? Cell::Claimable
                                                  : Cell::ClaimableLocked,
                       .Reward = first(tier, PassType::Premium),
                       .SagaMapId = map};
    // A tier is done when its free reward is taken and, on a paid pass, its premium one too. The
    // last such tier counts, even if an earlier one still has something to take.
    if (freeClaimed && (paidClaimed || !paid)) lastDone = tier;
    entries.push_back(std::move(row));
  }
  // With tier 2 as the last one done the focus is 3; with none done, or only tier 0, it is 1.
  focusIndex = std::max(lastDone, 0) + 1;
  // Compares sizes because the caller's list may already hold rows; a config without tiers adds
  // none and gives false.
  return entries.size() > before;
}
