/*
 * Gathers what the window draws from the saved outcome and the design tables, and turns button
 * presses and finished adverts into booked spins. Each path to a spin sends the state Spin and
 * then has the service book it, which pays the reward and empties the saved outcome.
 * OnWheelStateChanged answers Spin with the animation and RewardFlowFinishing with a new set-up,
 * where the next outcome is drawn.
 */
#include "events/lottery_wheel/lottery_wheel_handler.h"

#include <map>
#include <optional>

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/store/commerce_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/shop_rows.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/task.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/lottery_wheel/lottery_wheel_state.h"
#include "events/lottery_wheel/lottery_wheel_welcome.h"
#include "events/lottery_wheel/lottery_wheel_window.h"
#include "meta/upgrades/opened_from.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr float kSmallestSlice = 0.1f;
// The price shown on the button and the price withdrawn are both looked up with this key, so they
// stay the same.
constexpr CommerceTarget kSpinTarget{.type = ProductType::LotteryWheelSpin, .target = 0, .subTarget = 0};

LotteryWheelService& Service() { return *G::lotteryWheelService; }
LotteryWheelData& Wheel() { return G::userData->LotteryWheelData; }

}  // namespace

// The two checks run before the set-up because it copies what they reset: an expired track has to
// lose its count before GuaranteedSpins goes into the window's data. The set-up is awaited so that
// the window is laid out before it shows.
Task<> LotteryWheelHandler::OpenLotteryWheel() {
  const auto window = G::uiRoot->LotteryWheel.GetWindow();
  Service().CheckGuaranteedRewardExpired();
  Service().CheckFreeSpin();
  co_await SetLotteryWheelWindow();
  Detach(window->Show());
}

Task<> LotteryWheelHandler::SetLotteryWheelWindow() {
  const auto window = G::uiRoot->LotteryWheel.GetWindow();
  const LotteryWheelGeneralDB& settings = Service().GetLotterySettings();
  // A valid outcome not yet spun is kept, so closing and reopening the window shows the same
  // layout. After a booked spin the entry is empty and this call draws the next one.
  const LotteryWheelEntry entry = Service().GetOrCreateLotteryWheelEntry();
  const auto layout = G::dbService->GetLotteryWheelLayoutDBFrom(entry.LayoutIndex);

  LotteryWheelWindowData data;
  const auto& rewards = G::dbService->db->lotteryWheelRewardDBs;
  for (int i = 0; layout && i < std::ssize(layout->rewardIds); ++i) {
    const int reward = layout->rewardIds[i];
    if (reward < 0 || reward >= std::ssize(rewards)) continue;
    data.Slices.push_back({.Index = i, .Rarity = rewards[reward].rarity, .Reward = rewards[reward].reward});
  }
  SetSliceSizes(data.Slices);

  const auto spin = G::commerceService->GetShopDataConfig(kSpinTarget);
  data.SpinId = Wheel().SpinIndex;
  data.SpinCost = spin ? static_cast<int>(spin->price.count) : 0;
  data.NextFreeSpin = Service().GetNextFreeSpinTime();
  data.GuaranteedData = {.GuaranteedRewardResetTime = Service().GetGuaranteedRewardEndDataTime(),
                         .CurrentGuaranteedSpin = Wheel().GuaranteedSpins,
                         .SpinTiers = settings.guaranteedTiers,
                         .GuaranteedRewards = settings.guaranteedRewards,
                         .NextGuaranteedRewardIndex = Service().GetNextGuaranteedRewardIndex()};
  data.VictoryIndex = entry.VictoryIndex;
  co_await window->SetUp(std::move(data));
}

// Passes fix the slices that fall below the smallest share, then share out what is left among the others.
void LotteryWheelHandler::SetSliceSizes(std::vector<SliceData>& buffer) {
  // A rarity without a row reads as weight zero here, so its slice falls to the smallest size. If
  // every weight is zero, the loop below does not run and every Fill stays zero.
  std::map<WheelRarity, int> weights;
  for (const LotteryWheelRarityDB& row : G::dbService->db->lotteryWheelRarityDBs) weights[row.rarity] = row.weight;

  struct Share {
    float size = 0;
    bool fixed = false;
  };
  std::vector<Share> shares(buffer.size());
  float total = 0;
  for (const SliceData& slice : buffer) total += static_cast<float>(weights[slice.Rarity]);

  float remaining = 1;
  // More than one pass can be needed, as each fixed slice shrinks what the others share. Weights
  // 79, 11, 5 and 5 first fix the two fives at 0.1, leaving 0.8 for a weight of 90; the 11 now
  // gets 0.098 and is fixed too, and the 79 ends with 0.7.
  for (bool fixedAny = true; fixedAny && total > 0;) {
    fixedAny = false;
    // Shares are measured against the figures from the start of the pass, so the order of the
    // slices does not change the result.
    const float passTotal = total, passRemaining = remaining;
    for (size_t i = 0; i < buffer.size(); ++i) {
      if (shares[i].fixed) continue;
      const float weight = static_cast<float>(weights[buffer[i].Rarity]);
      const float share = passRemaining * weight / passTotal;
      if (share < kSmallestSlice) {
        shares[i] = {kSmallestSlice, true};
        remaining -= kSmallestSlice;
        total -= weight;
        fixedAny = true;
      } else {
        shares[i].size = share;
      }
    }
  }
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i].Fill = shares[i].size;
}

// The state Spin goes out before the spin is booked, so the animation reads the figures from before it.
bool LotteryWheelHandler::TrySpinLotteryWheel(LotteryWheelSpinState spinState) {
  switch (spinState) {
    case LotteryWheelSpinState::Free:
      if (!Service().HaveFreeSpin()) return false;
      F::LotteryWheelStateChanged(LotteryWheelState::Spin);
      Service().SpinLotteryWheel(nullptr, LotteryWheelService::SpinType::Free);
      return true;
    case LotteryWheelSpinState::Paid: return TryPaidSpin(false);
    case LotteryWheelSpinState::Ad:
      if (G::rewardedAdHandler->GetAdsWatched(RewardedAdType::LotteryWheel) <
          G::gameConfig->adsConfig.rv.spinwheelLimit) {
        Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::LotteryWheel, {}, {}));
      }
      return false;
  }
  return false;
}

// tryAgain marks the call made after an exchange: if the money is still short, it gives up instead
// of opening another offer.
bool LotteryWheelHandler::TryPaidSpin(bool tryAgain) {
  const auto spin = G::commerceService->GetShopDataConfig(kSpinTarget);
  if (!spin) return false;
  // The price is on disk only with the spin that it paid for.
  std::optional<SaveBatch> batch(std::in_place);
  if (G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::LotteryWheelSpin(), {spin->price})) {
    F::LotteryWheelStateChanged(LotteryWheelState::Spin);
    Service().SpinLotteryWheel(spin.get(), LotteryWheelService::SpinType::Paid);
    return true;
  }
  batch.reset();
  if (tryAgain) return false;

  if (spin->price.type == CurrencyType::Gems) {
    F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::out_of_gems_wheel, OpenShopReason::Wheel, {},
                {}, true, 0, ShopType::PreShop, false);
  } else if (spin->price.type == CurrencyType::Coins) {
    // Only the shortfall is asked for: with a price of 100 and 60 coins in hand, the exchange is
    // opened for 40.
    const int64_t missing = spin->price.count - G::playerCurrencyService->GetCount(CurrencyType::Coins);
    F::OpenExchange(
        missing, [this](PlayerCurrency) { TryPaidSpin(true); }, TrackingShopOpenSource::out_of_coin_wheel_gem_exchange,
        OpenShopReason::Wheel, OpenedFrom::Lottery, false, 0);
  }
  return false;
}

void LotteryWheelHandler::OnRewardedAdCompleted(RewardedAdType type) {
  if (type != RewardedAdType::LotteryWheel) return;
  LotteryWheelData& wheel = Wheel();
  // With two adverts required, the first leaves the progress at 1 and returns below; the second
  // brings it to 2, sets it back to 0 and books the spin.
  ++wheel.AdProgress;
  SetLotteryWheelAdButton();
  // The advert handler counts the video against its limit only after telling of it: once it has, the button shows
  // whether that limit stops the next video, and counts down to the end of its cooldown.
  Post([this] { SetLotteryWheelAdButton(); });
  if (wheel.AdProgress < Service().GetAdsRequired()) return;
  wheel.AdProgress = 0;
  F::LotteryWheelStateChanged(LotteryWheelState::Spin);
  Service().SpinLotteryWheel(nullptr, LotteryWheelService::SpinType::Ad);
}

void LotteryWheelHandler::SetLotteryWheelAdButton() {
  if (const auto window = G::uiRoot->LotteryWheel.IfLoaded()) window->SetAdButton();
}

void LotteryWheelHandler::OnWheelStateChanged(LotteryWheelState state) {
  if (state == LotteryWheelState::Spin) Detach(SpinLotteryWheelAnimation());
  // Laying out the next spin starts while the last reward still fades; the window holds back the
  // track's part until its state is None.
  if (state == LotteryWheelState::RewardFlowFinishing) Detach(SetLotteryWheelWindow());
}

Task<> LotteryWheelHandler::SpinLotteryWheelAnimation() {
  const auto window = G::uiRoot->LotteryWheel.GetWindow();
  // These figures are read before the first wait and the track's are copied, since SpinIndex and
  // GuaranteedSpins move on as soon as the spin is booked.
  const LotteryWheelData& wheel = Wheel();
  const auto& script = G::dbService->db->lotteryWheelSpinDBs;
  const bool scripted = wheel.SpinIndex < std::ssize(script);
  const bool nearMiss = scripted && script[wheel.SpinIndex].nearMiss;
  const LotteryWheelGeneralDB& settings = Service().GetLotterySettings();
  LotteryWheelGuaranteedData guaranteed{.CurrentGuaranteedSpin = wheel.GuaranteedSpins,
                                        .SpinTiers = settings.guaranteedTiers,
                                        .GuaranteedRewards = settings.guaranteedRewards,
                                        .NextGuaranteedRewardIndex = Service().GetNextGuaranteedRewardIndex()};
  co_await window->StartWheelAnimation(scripted, nearMiss, std::move(guaranteed));
}

bool LotteryWheelHandler::IsLotteryWheelUnlocked() const { return Service().IsLotteryWheelUnlocked(); }

void LotteryWheelHandler::CheckFirstTimeLotteryWheelUnlock() {
  LotteryWheelData& wheel = Wheel();
  // The saved flag lets the tracking go out once, and it is set even when there is no tracking
  // handler.
  if (!IsLotteryWheelUnlocked() || wheel.isUnlocked) return;
  wheel.isUnlocked = true;
  if (G::gameSupport && G::gameSupport->trackingHandler) G::gameSupport->trackingHandler->TrackSpinWheelStarted();
}

void LotteryWheelHandler::OpenLotteryWheelWelcome() { Detach(G::uiRoot->WheelWelcome.GetWindow()->Show()); }
