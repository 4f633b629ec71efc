/*
 * Plays the panel on which rewards fly to their counters. OnAfterPurchase drives a run: it pauses
 * the game, picks the visible parts from the reward types, works out start and end values, sends
 * the particles in batches (cash and gems, then the rest, then the extras) and hides the panel.
 * RouteOf ties a currency to its target and counter, and two maps keyed by currency type carry the
 * numbers from the set-up to the count. The coin and gem texts instead follow the display values
 * of G::currencyTweens, which can be frozen. ShowPreLevelExtraParticle is a shorter run for one
 * reward.
 */
#include "commerce/shop/purchase_inventory_ui.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/date_time.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/util/number_texts.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/time_state.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/widgets/currency_visual_setter.h"

REGISTER_CLASS(PurchaseInventoryUI, Component);

namespace {

// The usual wait after a batch of particles; also the delay until frozen display values are
// released and the closing wait of the pre-level run.
constexpr float kBatchSeconds = 1.5f;
constexpr float kCountSeconds = 0.5f;

void Show(const Ref<SceneObject>& part, bool visible) {
  if (part) part->SetActive(visible);
}
// For a Ref<SceneObject> both overloads fit and the plain function wins, so an object is switched
// directly and a component through its owner.
template <class T>
void Show(const Ref<T>& component, bool visible) {
  if (component) component->Owner()->SetActive(visible);
}

bool IsCashOrGems(CurrencyType type) { return type == CurrencyType::Coins || type == CurrencyType::Gems; }

// Does nothing when there is no game time manager, so the panel can also run without one.
void Pause(bool paused) {
  if (G::gameTimeManager) G::gameTimeManager->PauseGameAction(paused, PauseType::Regular);
}

}  // namespace

// Gives null when there is no HUD or it is not active in the hierarchy, so callers must test the
// result.
Ref<PurchaseInventoryUI> PurchaseInventoryUI::OnScreen() {
  const auto hud = G::hudPresentationFactory;
  return hud && hud->Owner()->ActiveInHierarchy() ? hud->purchaseInventoryUI : nullptr;
}

void PurchaseInventoryUI::OnCreated() {
  // A view that is already set is kept; the root's view only fills the gap.
  if (G::uiRoot && !uiAnimationView) uiAnimationView = G::uiRoot->UIAnimationView.GetWindow();
}

void PurchaseInventoryUI::OnStart() {
  // The callbacks ignore the value they are handed and read the display value themselves, so a
  // watcher and RefreshValue print the same source.
  G::currencyTweens->Watch(CurrencyType::Coins, this, [this](int64_t) { RenderCoins(); });
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t) { RenderGems(); });
}

void PurchaseInventoryUI::RenderCoins() {
  if (txtCoins)
    txtCoins->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
}

void PurchaseInventoryUI::RenderGems() {
  if (txtGems)
    txtGems->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
}

void PurchaseInventoryUI::RefreshValue() {
  RenderCoins();
  RenderGems();
}

// Only sets flags and never clears them, so that it can run over both lists in turn; the caller
// must reset them first. A type without a case, such as Freeze, lights no flag but may still have
// a route for its particles.
void PurchaseInventoryUI::CheckShowFlags(const std::vector<PlayerCurrency>& rewardList) {
  for (const auto& reward : rewardList) {
    switch (reward.type) {
      case CurrencyType::Coins: showCash = true; break;
      case CurrencyType::Gems: showGems = true; break;
      case CurrencyType::BoostAssistantSpeed: showBoosterAssistantSpeed = true; break;
      case CurrencyType::BoostStationSpeed: showBoosterStationSpeed = true; break;
      case CurrencyType::BoostCoins: showBoosterDoubleCoins = true; break;
      case CurrencyType::Energy:
      case CurrencyType::InfiniteEnergy: showEnergy = true; break;
      default: break;
    }
  }
}

void PurchaseInventoryUI::UpdateEnergyDisplay() {
  if (!energyDisplayUI) return;
  const EnergyService& energy = *G::energyService;
  // A missing refill time or infinite energy time is passed on as a default DateTime.
  energyDisplayUI->SetUp({.Energy = G::playerCurrencyService->GetCount(CurrencyType::Energy),
                          .MaxEnergy = energy.GetMaxEnergy(),
                          .RefillTime = energy.GetEnergyRefillTime().value_or(DateTime{}),
                          .InfiniteEnergy = energy.GetInfiniteEnergyTime().value_or(DateTime{})});
}

void PurchaseInventoryUI::SetUpBooster(const Ref<BoosterSelectionItem>& item) {
  if (!item) return;
  // No click handler is given, so the item serves only as a display here.
  item->SetUp({.Status = BoosterStatus::Available,
               .Count = G::playerCurrencyService->GetCount(ToCurrency(item->BoosterType)),
               .Recommended = false,
               .UnlockLevel = -1,
               .OnClick = {},
               .BoostType = item->BoosterType,
               .InfiniteTime = WallClock::Now()});
}

void PurchaseInventoryUI::SetAnimateAmountStartEndValue(const PlayerCurrency& reward) {
  const auto count = static_cast<int32_t>(reward.count);
  int32_t start = 0;
  int32_t end = 0;
  switch (reward.type) {
    case CurrencyType::ExtraTime:
    // The start stays 0, so 30 extra seconds count from 0 to 30.
    case CurrencyType::ExtraTimeRV: end = count; break;
    case CurrencyType::ExtraCustomers:
    case CurrencyType::ExtraCustomersRV: {
      const auto& progress = *G::levelProgress;
      // The base is the customers who have not left yet: with 20 in total and 8 gone it is 12, and
      // 5 extra ones count from 12 to 17. The max keeps the base from falling below zero.
      start = std::max(0, progress.TotalCustomers - static_cast<int32_t>(progress.ExitedCustomers.size()));
      end = start + count;
      break;
    }
    default:
      // Relies on the balance already holding the reward: with 7 in stock after gaining 3, the
      // count runs from 4 to 7. Called before the reward is credited, it would show a range that
      // is too low.
      end = static_cast<int32_t>(G::playerCurrencyService->GetCount(reward.type));
      start = end - count;
      break;
  }
  // One entry per type: a second reward of the same type replaces the values of the first.
  animateAmountStartValue[reward.type] = start;
  animateAmountEndValue[reward.type] = end;
}

// The braces fill target, speed, counter and countOnArrival in that order, and whatever is left
// out keeps its default. A type without a case gets no target, and SpawnParticle then does nothing
// for it.
PurchaseInventoryUI::Route PurchaseInventoryUI::RouteOf(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Energy:
    case CurrencyType::InfiniteEnergy: return {targetEnergy};
    case CurrencyType::Coins: return {targetCash};
    case CurrencyType::Gems: return {targetGems};
    case CurrencyType::BoostAssistantSpeed: return {targetBoosterAssistantSpeed, 500, txtBoosterAssistantSpeed};
    case CurrencyType::BoostStationSpeed: return {targetBoosterStationSpeed, 500, txtBoosterStationSpeed};
    case CurrencyType::BoostCoins: return {targetBoosterDoubleCoins, 500, txtBoosterDoubleCoins};
    case CurrencyType::RestorePatienceHelper: return {targetRestorePatience, 500, txtRestorePatience};
    case CurrencyType::MoreTime: return {targetMoreTime, 125000};
    case CurrencyType::MoreCustomers: return {targetMoreCustomers};
    case CurrencyType::Freeze: return {targetFreezeTimer, 500, txtFreezeTimer};
    case CurrencyType::ExtraTime:
    case CurrencyType::ExtraTimeRV: return {targetMoreTime, 125000, txtExtraTime, true};
    case CurrencyType::ExtraCustomers:
    case CurrencyType::ExtraCustomersRV: return {targetMoreCustomers, 125000, txtExtraCustomers, true};
    default: return {};
  }
}

// Puts the start value up before any particle flies, so that the counter does not jump back when
// its count begins.
void PurchaseInventoryUI::SetAmountTextForAnimation(const PlayerCurrency& reward) {
  const Route route = RouteOf(reward.type);
  if (route.counter) route.counter->SetText(std::to_string(animateAmountStartValue[reward.type]));
}

void PurchaseInventoryUI::AnimateAmountText(const Ref<Text>& text, const PlayerCurrency& reward) {
  if (!text) return;
  const auto from = static_cast<float>(animateAmountStartValue[reward.type]);
  const auto to = static_cast<float>(animateAmountEndValue[reward.type]);
  // Fractions are cut off: from 4 to 7, the text reads 4 until a third of the time has passed. The
  // text is captured as a reference and tested at each step, since it may go before the count
  // ends.
  Detach(Tweens::Value(this, from, to, kCountSeconds, [text](float value) {
           if (text) text->SetText(std::to_string(static_cast<int32_t>(value)));
         }).SetEase(Ease::Linear));
}

void PurchaseInventoryUI::SpawnParticle(const PlayerCurrency& reward, bool isRV) {
  (void)isRV;  // The route is the same whether a video paid for it or not.
  const Route route = RouteOf(reward.type);
  // Without a target or a view the count is skipped too, and a counter keeps the start value
  // written earlier.
  if (!route.target || !uiAnimationView) return;
  std::function<void()> onArrival;
  if (route.countOnArrival && route.counter) {
    // However often onArrival is called, only the first call starts the count. The flag is shared
    // through a pointer because copies of a std::function would otherwise each carry their own.
    auto started = std::make_shared<bool>(false);
    onArrival = [this, self = Ref<PurchaseInventoryUI>(this), started, text = route.counter, reward] {
      if (*started || !self) return;
      *started = true;
      AnimateAmountText(text, reward);
    };
  }
  Detach(uiAnimationView->SpawnParticles(reward.type, nullptr, route.target, route.speed, false,
                                         static_cast<int>(reward.count), false, onArrival));
  // Counters that do not wait for an arrival start counting as the particles set off.
  if (!route.countOnArrival && route.counter) AnimateAmountText(route.counter, reward);
}

// Holds the release back for the given time, so amounts that were frozen before the run stay as
// they were while the particles fly.
void PurchaseInventoryUI::RunWithReleaseDeferred(float seconds) {
  Detach(Tweens::DelayedCall(this, seconds, [] { G::currencyTweens->FreezeAllDisplayValue(false); }));
}

Task<> PurchaseInventoryUI::OnAfterPurchase(std::vector<PlayerCurrency> rewardsData,
                                            std::vector<PlayerCurrency> extraRewardsData, bool isRV,
                                            float overrideHideDelay, bool unfreezeDisplayAfterParticleSpawned) {
  // The panel may be destroyed during any wait, so self is tested after each one before a member
  // is touched. A new wait needs the same test.
  const Ref<PurchaseInventoryUI> self(this);
  isAnimating = true;
  Pause(true);
  // Either the values are released now and the counters drawn below, or the caller wants them
  // held: then both draws are skipped and the release follows once the cash and gem particles have
  // been sent.
  if (!unfreezeDisplayAfterParticleSpawned) G::currencyTweens->FreezeAllDisplayValue(false);

  showEnergy = showCash = showGems = false;
  showBoosterDoubleCoins = showBoosterAssistantSpeed = showBoosterStationSpeed = false;
  CheckShowFlags(rewardsData);
  CheckShowFlags(extraRewardsData);

  Show(rootCurrency, showEnergy || showCash || showGems);
  Show(energyDisplayUI, showEnergy);
  Show(rootCashCurrency, showCash);
  Show(rootGemsCurrency, showGems);
  if (showEnergy) UpdateEnergyDisplay();
  if (showCash) {
    if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(true);
    if (!unfreezeDisplayAfterParticleSpawned) RenderCoins();
  }
  if (showGems && !unfreezeDisplayAfterParticleSpawned) RenderGems();

  const bool anyBooster = showBoosterDoubleCoins || showBoosterAssistantSpeed || showBoosterStationSpeed;
  Show(rootBooster, anyBooster);
  // The heading belongs to the counters: a run that only tops up the level's own counters has none.
  if (const auto title = Owner()->FindDescendant("Title"))
    title->SetActive(showEnergy || showCash || showGems || anyBooster);
  Show(boosterDoubleCoins, showBoosterDoubleCoins);
  Show(boosterAssistantSpeed, showBoosterAssistantSpeed);
  Show(boosterStationSpeed, showBoosterStationSpeed);
  if (showBoosterDoubleCoins) SetUpBooster(boosterDoubleCoins);
  if (showBoosterAssistantSpeed) SetUpBooster(boosterAssistantSpeed);
  if (showBoosterStationSpeed) SetUpBooster(boosterStationSpeed);

  Owner()->SetActive(true);
  animateAmountStartValue.clear();
  animateAmountEndValue.clear();
  // Written into the run's list, which is the caller's handed over: a task takes its arguments by value, and no caller
  // reads its list again.
  for (auto& reward : rewardsData) {
    // The type must change before the values are stored: the maps are keyed by it, and the route
    // and the particles later look up the same type.
    if (isRV && reward.type == CurrencyType::ExtraTime) reward.type = CurrencyType::ExtraTimeRV;
    if (isRV && reward.type == CurrencyType::ExtraCustomers) reward.type = CurrencyType::ExtraCustomersRV;
    SetAnimateAmountStartEndValue(reward);
  }
  const auto rewardCount = rewardsData.size();

  co_await Delay(0.1f);
  if (!self) co_return;
  for (size_t i = 0; i < rewardCount; ++i) SetAmountTextForAnimation(rewardsData[i]);
  co_await Delay(0.1f);
  if (!self) co_return;
  // Parts have just been switched on and texts changed, so the layout is brought up to date before
  // particles are sent to places in it.
  Canvas::ForceUpdateAll();

  bool anyCashOrGems = false;
  for (size_t i = 0; i < rewardCount; ++i) {
    if (!IsCashOrGems(rewardsData[i].type)) continue;
    anyCashOrGems = true;
    SpawnParticle(rewardsData[i], isRV);
  }
  if (unfreezeDisplayAfterParticleSpawned) RunWithReleaseDeferred(kBatchSeconds);
  // The override replaces this wait alone, and zero or less means the usual one. Without cash or
  // gems there is no wait, and the other rewards follow at once.
  if (anyCashOrGems) co_await Delay(overrideHideDelay > 0 ? overrideHideDelay : kBatchSeconds);
  if (!self) co_return;

  bool anyOther = false;
  for (size_t i = 0; i < rewardCount; ++i) {
    if (IsCashOrGems(rewardsData[i].type)) continue;
    anyOther = true;
    SpawnParticle(rewardsData[i], isRV);
  }
  if (anyOther) co_await Delay(kBatchSeconds);
  if (!self) co_return;

  if (!extraRewardsData.empty()) {
    // Left until the main rewards have had their turn: an extra of the same type would otherwise
    // overwrite start and end values that are still to be read.
    for (const auto& reward : extraRewardsData) SetAnimateAmountStartEndValue(reward);
    for (const auto& reward : extraRewardsData) SpawnParticle(reward, isRV);
    co_await Delay(kBatchSeconds);
    if (!self) co_return;
  }

  // While one of these two popups is open, the pause is left in place and the panel hides without
  // waiting for any popup to close.
  const bool holdsPause =
      G::uiRoot && (G::uiRoot->NearMiss.IsOpen() || G::uiRoot->timeLimitedSpaOutOfTimePopup.IsOpen());
  if (!holdsPause) {
    // Looks again every frame; the game goes on only once no popup is open.
    while (G::popupHandler && G::popupHandler->HasAnyOpenPopups()) {
      co_await NextFrame();
      if (!self) co_return;
    }
    Pause(false);
  }

  if (anim) anim->SetTrigger("Hide");
  // Leaves the Hide trigger a second to play before the object is switched off.
  co_await Delay(1);
  if (!self) co_return;
  Owner()->SetActive(false);
  isAnimating = false;
}

Task<> PurchaseInventoryUI::ShowPreLevelExtraParticle(bool isLevelWithTimer) {
  const Ref<PurchaseInventoryUI> self(this);
  const auto& rv = G::gameConfig->adsConfig.rv;
  // The level's kind decides the reward: seconds for a level with a timer, customers for one
  // without, each with its amount from the configuration.
  const PlayerCurrency reward = isLevelWithTimer
                                    ? PlayerCurrency{CurrencyType::ExtraTime, rv.freePreLevelExtraTimeSecAmount}
                                    : PlayerCurrency{CurrencyType::ExtraCustomers, rv.freePreLevelExtraCustomerAmount};
  co_await Delay(0.2f);
  if (!self) co_return;
  isAnimating = true;
  Pause(true);
  // An earlier run may have left parts visible, and this one shows no counters, so they are all
  // switched off before the panel appears.
  for (const Ref<SceneObject>& part : {Ref<SceneObject>(rootCurrency), Ref<SceneObject>(rootCashCurrency),
                                       Ref<SceneObject>(rootGemsCurrency), Ref<SceneObject>(rootBooster)})
    Show(part, false);
  Show(energyDisplayUI, false);
  Show(boosterDoubleCoins, false);
  Show(boosterAssistantSpeed, false);
  Show(boosterStationSpeed, false);
  Owner()->SetActive(true);

  const bool customers = reward.type == CurrencyType::ExtraCustomers;
  const auto particle =
      customers ? SpecialParticleType::ExtraCustomersPreLevelRV : SpecialParticleType::ExtraTimerPreLevelRV;
  const Ref<SceneObject> target = customers ? targetMoreCustomers : targetMoreTime;
  co_await Delay(0.5f);
  if (!self) co_return;
  // Without a view or a target no particles fly, but the run still waits, lifts the pause and
  // hides the panel.
  if (uiAnimationView && target) {
    uiAnimationView->SpawnSpecialParticles(particle, Owner(), target, 2000, false, static_cast<int>(reward.count));
  }
  co_await Delay(kBatchSeconds);
  if (!self) co_return;
  Pause(false);
  Owner()->SetActive(false);
  isAnimating = false;
}
