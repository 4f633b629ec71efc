/*
 * Sends particles from a source to a counter or another target and makes that target bounce and
 * sparkle. The two RouteOf tables turn a currency or a special type into a template and a speed,
 * the spawning methods complete this into a Flight, and Spawn takes a pooled copy and adds a host
 * to AnimationPool. OnUpdate then moves the hosts and hides the finished ones. Running flights and
 * pooled copies share one space of ids, in which an id has at most one flight in the air.
 * FlightsAhead and LandingsAhead make copies beforehand, so that a later flight finds them ready.
 */
#include "ui/animation/ui_animation_view.h"

#include "app/g.h"
#include "app/parameter.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "data/config/level_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/material.h"
#include "engine/host/host.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/customers/customer_ui.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/particle_animation_host.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"

REGISTER_CLASS(UIAnimationView, Component);

struct UIAnimationView::CurrencyRoute {
  // Where the flight lands when the caller names no target. The extras leave it empty, so they fly
  // only to a target that is passed in.
  Ref<SceneObject> counter;
  Ref<SceneObject> prefab;  // None when the currency does not fly.
  float speed = 0;
  // Multiplied by a particle's start lifetime, this is the time to full speed, on a clock that
  // advances once for each flying particle. With 10, a start lifetime of one second and ten
  // particles, that is about one second; with 50 it is about five.
  int accelerationTime = 50;
  bool waitsForLobby = false;
  Ref<SceneObject> bounceTarget;  // The flight's target, unless set.
  // Flies one particle, whatever the amount.
  bool single = false;

  Ref<SceneObject> BouncedOn(const Ref<SceneObject>& target) const { return bounceTarget ? bounceTarget : target; }
};

struct UIAnimationView::SpecialRoute {
  Ref<SceneObject> prefab;
  float speed = 0;
  // Zero means that the template's own id is used, so a second flight of it has to wait for the
  // first to end.
  int idBase = 0;  // Set for the types of which several flights may be in the air.
};

namespace {

constexpr float kDefaultUnfreezeSeconds = 1.5f;
constexpr float kDefaultComboSpeed = 2500;
constexpr float kLobbySettleSeconds = 0.1f;
constexpr int32_t kEventCoinVersion = 2;  // The coin the event spa's counters show.
constexpr float kBounceSeconds = 0.25f;
// What stands on a counter is drawn as its bounce swells it from its rest to the top of the punch: at these sizes
// beside its rest, a step of size apart at most, and so at each step that the bounce passes through.
constexpr float kBounceSwells[] = {1 + Parameter::ICON_BOUNCE_SCALE / 2, 1 + Parameter::ICON_BOUNCE_SCALE};
constexpr float kSparkleSeconds = 3;
constexpr int kPointFlightAcceleration = 30;
constexpr int kObjectFlightAcceleration = 50;
constexpr int kOrderAbovePopups = 500;
// FirstFreeId counts up from these bases, so the wide gaps between them keep the series apart.
constexpr int kUpgradeIds = 6969;
constexpr int kHomeDecorGemIds = 696969;
constexpr int kCustomerIds = 69696969;
// Combo flights count up from their template's id, which leaves room for a thousand of them before
// the next template's id.
constexpr int kIdsPerTemplate = 1000;

// A negative value means that the caller left it unset; zero is taken as given.
float OrDefault(float value, float fallback) { return value < 0 ? fallback : value; }

int SortingOrder() { return G::popupHandler->HasAnyOpenPopups() ? kOrderAbovePopups : 1; }

Ref<SceneObject> AtOrNull(const std::vector<Ref<SceneObject>>& prefabs, int index) {
  // An index out of range gives no template, and then the currency does not fly.
  return index >= 0 && index < std::ssize(prefabs) ? prefabs[index] : nullptr;
}

bool IsCoins(CurrencyType type) { return type == CurrencyType::Coins || type == CurrencyType::CoinsTLS; }

// For these TryAnimateCurrency bounces the counter even when the caller did not ask for it, and
// LandingsAhead prepares their sparkles.
bool AlwaysBounces(CurrencyType type) {
  using enum CurrencyType;
  return IsCoins(type) || type == Energy || type == InfiniteEnergy || type == Gems || type == TemporaryNoAdsToken;
}

bool IsPreLevelExtra(SpecialParticleType type) {
  return type == SpecialParticleType::ExtraTimerPreLevelRV || type == SpecialParticleType::ExtraCustomersPreLevelRV;
}

// The counters slide in with the lobby, and a flight aims only once.
Task<> WaitForLobbyToSettle() {
  co_await Delay(kLobbySettleSeconds);
  // Looked at after the delay, so that a slide which starts within it is waited for too. A lobby
  // that is not shown costs the delay alone.
  if (G::lobbyUI->IsShow()) co_await Until([] { return !G::lobbyUI->isAnimating; });
}

}  // namespace

// --- Currencies

auto UIAnimationView::RouteOf(CurrencyType type, const Ref<SceneObject>& target, float speed, int amount) const
    -> CurrencyRoute {
  // The speed is shared out among the particles: a total of 140 for 4 of them gives 35. An amount
  // of zero or less gives an empty route instead of a division by zero.
  const auto counted = [amount](Ref<SceneObject> counter, Ref<SceneObject> prefab, float totalSpeed) {
    return amount > 0 ? CurrencyRoute{counter, prefab, totalSpeed / amount} : CurrencyRoute{};
  };
  const auto booster = [&](Ref<SceneObject> prefab) {
    CurrencyRoute route = counted(boosterTargetTransform, prefab, speed * 70);
    // In the event spa's lobby the flight still aims at the booster target, but another object
    // bounces.
    if (G::lobbyUI->currState == LobbyState::TimeLimitedSpa)
      route.bounceTarget = G::lobbyUI->tlsBoosterParticleBounceTarget;
    return route;
  };
  const auto coins = [&](Ref<SceneObject> prefab) {
    // Coins wait for the lobby only when they go to its counter, not when the caller names a
    // target.
    return CurrencyRoute{coinsTargetTransform, prefab, speed, 50, !target, coinsBounceTargetTransform};
  };
  const auto extra = [speed](Ref<SceneObject> prefab) {
    return CurrencyRoute{.prefab = prefab, .speed = speed * 5, .single = true};
  };

  using enum CurrencyType;
  switch (type) {
    case Energy: return {heartTargetTransform, heartPrefab, speed, 10, true};
    case InfiniteEnergy: return {heartTargetTransform, infiniteHeartPrefab, speed, 10, true};
    case Gems: return {gemsTargetTransform, gemsPrefab, speed, 50, true, gemsBounceTargetTransform};
    case TemporaryNoAdsToken:
      return {temporaryNoAdsTargetTransform, temporaryNoAdsPrefab, speed, 5, true, tempNoAdsBounceTargetTransform};
    // Map 1 takes the first template of the list.
    case Coins: return coins(AtOrNull(coinsMapPrefabs, G::sagaMapService->sagaMapId - 1));
    case CoinsTLS:
      return coins(AtOrNull(
          coinsTLSPrefabs, G::timeLimitedSpaManager->GetTLSManagerIndexFrom(G::userData->timeLimitedSpaData.bundleId)));
    case BoostAssistantSpeed: return booster(boostAssistantSpeedPrefab);
    case BoostStationSpeed: return booster(boostStationSpeedPrefab);
    case BoostCoins: return booster(boostCoinPrefab);
    case MoreTime: return booster(moreTimePrefab);
    case MoreCustomers: return booster(moreCustomersPrefab);
    case RestorePatienceHelper: return counted(restorePatienceTargetTransform, restorePatiencePrefab, speed * 100);
    case Freeze: return counted(freezeTimerTargetTransform, freezeTimerPrefab, speed * 70);
    case Stars:
      if (amount <= 0) return {};
      // The caller's speed is not used here: three stars fly at 800.
      return {starsTargetTransform, homeDecorStars, 2400.0f / amount, 20, false, starsTargetTransform};
    case ExtraTime: return extra(extraTimePrefab);
    case ExtraCustomers: return extra(extraCustomersPrefab);
    case ExtraTimeRV: return extra(extraTimeRVPrefab);
    case ExtraCustomersRV: return extra(extraCustomersRVPrefab);
    default: return {};
  }
}

Task<bool> UIAnimationView::SpawnParticles(CurrencyType currencyType, Ref<SceneObject> source, Ref<SceneObject> target,
                                           float speed, bool isFlipped, int amount, bool bounceOnFinish,
                                           Action callback) {
  // Asked twice: first to learn whether to wait, then again after the wait, because the counters
  // and the map are read from state that can change meanwhile.
  const auto findRoute = [&] { return RouteOf(currencyType, target, OrDefault(speed, kDefaultSpeed), amount); };
  if (findRoute().waitsForLobby) {
    // Counts the flights that are waiting and not yet in AnimationPool. The count has to fall on
    // an exception as well, or it would stay raised for good.
    ++flightsAboutToLeave_;
    try {
      co_await WaitForLobbyToSettle();
    } catch (...) {
      --flightsAboutToLeave_;
      throw;
    }
    --flightsAboutToLeave_;
  }
  const CurrencyRoute route = findRoute();
  if (!target) target = route.counter;
  // The caller learns that nothing flew, and TryAnimateCurrency then releases the display without
  // a delay.
  if (!target || !route.prefab) co_return false;

  if (bounceOnFinish) {
    const Ref<SceneObject> bounced = route.BouncedOn(target);
    // Runs for each particle that lands: first the caller's callback, then the bounce, then a
    // sparkle. Five particles thus make five calls. The sparkle is detached since it lasts for
    // seconds and nothing waits for it.
    callback = [this, bounce = WithBounce(callback, bounced), bounced, currencyType] {
      bounce();
      const Sparkles sparkles = SparklesOf(currencyType);
      Detach(PlaySparkle(sparkles.idle, sparkles.prefab, bounced));
    };
  }
  // The currency's number is the id, so there is one flight for each currency at a time.
  Spawn({.id = ToInt(currencyType),
         .prefab = route.prefab,
         .source = LocalPositionOf(source),
         .target = target->Position(),
         .maxSpeed = route.speed,
         .accelerationTime = route.accelerationTime,
         .sortingOrder = SortingOrder(),
         .currencyType = currencyType,
         .particleAmount = route.single ? 1 : amount,
         .isFlipped = isFlipped,
         .callback = callback});
  co_return true;
}

Task<> UIAnimationView::TryAnimateCurrency(CurrencyType type, CancellationToken token, Ref<SceneObject> source,
                                           Ref<SceneObject> target, float speed, float unFreezeDelay, int amount,
                                           bool bounceOnFinish, Action callback) {
  const bool flies = co_await SpawnParticles(type, source, target, speed, false, amount,
                                             bounceOnFinish || AlwaysBounces(type), callback);
  // Nobody else would release the display, so it is released even when a new batch cuts the wait short.
  const bool cancelled =
      flies && co_await WasCancelled(Delay(OrDefault(unFreezeDelay, kDefaultUnfreezeSeconds), token));
  // This does not depend on a flight: with no template or target the HUD is still animated.
  if (!cancelled && type == CurrencyType::TemporaryNoAdsToken && G::interstitialAdHandler->IsInterstitialAdUnlocked()) {
    G::lobbyUI->AnimateTemporaryNoAdsHUD("Bounce");
  }
  G::currencyTweens->FreezeDisplayValue(type, false);
  if (cancelled) throw Cancelled();
}

void UIAnimationView::UnfreezeValues(const std::vector<PlayerCurrency>& currencies) const {
  for (const PlayerCurrency& currency : currencies) G::currencyTweens->FreezeDisplayValue(currency.type, false);
}

// --- Scores, buffs and progress

auto UIAnimationView::RouteOf(SpecialParticleType type, float speed, int amount) const -> SpecialRoute {
  // At least one, since several of the speeds below are divided by it.
  const auto count = static_cast<float>(std::max(amount, 1));
  const float singleSpeed = speed * 150;
  using enum SpecialParticleType;
  switch (type) {
    // One particle flies at twice the given speed, four at 1.25 times, so the speed nears the
    // given one as the amount grows.
    case Upgrade: return {upgradePrefab, speed + speed / count, kUpgradeIds};
    case SpaPass: return {spaPassPrefab, speed};
    case SpaRush: return {spaRushPrefab, speed + speed / count};
    case LOWinStreak: return {loWinStreakPrefab, singleSpeed};
    case LOWinStreakBuff: return {WinStreakBuffPrefab(), singleSpeed};
    case BuffItemDuration: return {buffItemDuration, singleSpeed};
    case BuffStationDuration: return {buffStationDuration, singleSpeed};
    case BuffItemDurationMaxed: return {buffItemDurationMaxed, singleSpeed};
    case BuffStationDurationMaxed: return {buffStationDurationMaxed, singleSpeed};
    // Falls with the square of the amount: at a speed of 2, two stars get 50 and four get 12.5.
    case HomeDecorStars: return {homeDecorStars, speed * 100 / (count * count)};
    case HomeDecorGems2d: return {homeDecorGems2d, speed * 50, kHomeDecorGemIds};
    case HomeDecorStars2d: return {homeDecorStars2d, speed * 30 / count};
    case ExtraTimerPreLevelRV: return {extraTimePreLevelRVPrefab, speed * 70};
    case ExtraCustomersPreLevelRV: return {extraCustomersPreLevelRVPrefab, speed * 70};
    case CustomerStatusVipProgress: return {customerStatusVipProgressPrefab, singleSpeed, kCustomerIds};
    case VipBuffPlayerBoostSpeed: return {vipBuffPlayerBoostSpeedPrefab, singleSpeed};
    case VipBuffFasterStationsService: return {vipBuffFasterStationsServicePrefab, singleSpeed};
    case EndlessLevelCustomer: return {endlessLevelCustomerPrefab, singleSpeed / count};
  }
  return {};
}

Ref<SceneObject> UIAnimationView::WinStreakBuffPrefab() const {
  // An event that is not running, has no schedule or has another theme falls through to the common
  // template.
  if (G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreakBuff)) {
    const auto schedule = G::liveEventManager->GetLiveOpsConfig(LiveOpsType::WinStreakBuff);
    if (schedule && schedule->themeId == "theme1") return loWinStreakBuffPrefabTheme1;
    if (schedule && schedule->themeId == "theme2") return loWinStreakBuffPrefabTheme2;
  }
  return loWinStreakBuffPrefab;
}

void UIAnimationView::SpawnSpecialParticles(SpecialParticleType type, int amount, Vec3 source, Vec3 destination,
                                            Ref<SceneObject> destinationTransform, float speedOverride,
                                            int accelerationOverride) {
  SpecialRoute route = RouteOf(type, kDefaultSpeed, amount);
  // The pre-level extras fly only through the overload that takes scene objects.
  if (!route.prefab || IsPreLevelExtra(type)) return;
  // Replaces the speed from the table: ten particles fly at seven times the default speed. An
  // override from the caller still wins over it below.
  if (type == SpecialParticleType::Upgrade) route.speed = kDefaultSpeed * 70 / std::max(amount, 1);
  // These two pass their source in world coordinates, which have to be brought into the view's
  // space. The other types are expected to pass a local position.
  const bool fromWorld = type == SpecialParticleType::Upgrade || type == SpecialParticleType::HomeDecorStars;

  // Sparkles once as the flight leaves, while the bounce comes with each arrival. Without a
  // destination object neither happens.
  Detach(PlaySparklingParticle(destinationTransform));
  Spawn({.id = route.idBase ? FirstFreeId(route.idBase) : TemplateId(route.prefab),
         .prefab = route.prefab,
         .source = fromWorld ? Owner()->InverseTransformPoint(source) : source,
         .target = destination,
         .maxSpeed = speedOverride > 0 ? speedOverride : route.speed,
         .accelerationTime = accelerationOverride >= 1 ? accelerationOverride : kPointFlightAcceleration,
         .sortingOrder = SortingOrder(),
         .particleAmount = amount,
         .callback = WithBounce({}, destinationTransform)});
}

bool UIAnimationView::SpawnSpecialParticles(SpecialParticleType type, Ref<SceneObject> source, Ref<SceneObject> target,
                                            float speed, bool isFlipped, int amount, bool bounceOnFinish,
                                            Action callback) {
  SpecialRoute route = RouteOf(type, OrDefault(speed, kDefaultSpeed), amount);
  // Progress of this kind flies only through the overload that takes points.
  if (!target || !route.prefab || type == SpecialParticleType::CustomerStatusVipProgress) return false;
  // Lets several of these be in the air, in the same series of ids as the VIP progress. When an id
  // passes from one type to the other, TakeFromPool replaces its copy.
  if (type == SpecialParticleType::EndlessLevelCustomer) route.idBase = kCustomerIds;

  if (bounceOnFinish) {
    callback = WithBounce(callback, target);
    Detach(PlaySparklingParticle(target));
  }
  Spawn({.id = route.idBase ? FirstFreeId(route.idBase) : TemplateId(route.prefab),
         .prefab = route.prefab,
         .source = LocalPositionOf(source),
         .target = target->Position(),
         .maxSpeed = route.speed,
         .accelerationTime = kObjectFlightAcceleration,
         .sortingOrder = kOrderAbovePopups,
         .particleAmount = IsPreLevelExtra(type) ? 1 : amount,
         .isFlipped = isFlipped,
         .callback = callback});
  return true;
}

Task<bool> UIAnimationView::SpawnComboMilestoneParticle(ComboMilestoneRewardType rewardType, Ref<CustomerUI> customerUI,
                                                        float speed, bool isFlipped, int amount, Action callback) {
  if (!customerUI || !customerUI->RequestTransform()) co_return false;
  // The amount divides the speed below, so it must be above zero. By default five particles get
  // 2500 * 100 / 5 = 50000.
  if (rewardType != ComboMilestoneRewardType::RestorePatience || amount <= 0) co_return false;
  // Counting up from the template's id lets flights to several customers overlap.
  Spawn({.id = FirstFreeId(TemplateId(comboMilestonePatiencePrefab)),
         .prefab = comboMilestonePatiencePrefab,
         .source = LocalPositionOf(G::hudPresentationFactory->ComboMilestoneIcon()),
         .target = customerUI->RequestTransform()->Position(),
         .maxSpeed = OrDefault(speed, kDefaultComboSpeed) * 100 / amount,
         .accelerationTime = kObjectFlightAcceleration,
         .sortingOrder = SortingOrder(),
         .particleAmount = amount,
         .isFlipped = isFlipped,
         .callback = callback});
  co_return true;
}

// --- The flights in the air

Vec3 UIAnimationView::LocalPositionOf(const Ref<SceneObject>& source) const {
  // Without a source the flight starts at the origin of this view.
  return source ? Owner()->InverseTransformPoint(source->Position()) : Vec3(0);
}

// Negative, so that they meet neither a currency's id nor a counted one.
int UIAnimationView::TemplateId(const Ref<SceneObject>& prefab) {
  // The first template gets -1000, the second -2000. For a known template try_emplace ignores this
  // value and returns the id that it already has.
  const int next = -kIdsPerTemplate * static_cast<int>(templateIds_.size() + 1);
  return templateIds_.try_emplace(prefab.Identity(), next).first->second;
}

// An id is free again once its flight has ended, so its pooled copy is used again and the pool
// grows only with the number of flights that overlap.
int UIAnimationView::FirstFreeId(int base) const {
  while (InTheAir(base)) ++base;
  return base;
}

// An id can change its template, as coins do from one map to the next.
Ref<SceneObject> UIAnimationView::TakeFromPool(int id, const Ref<SceneObject>& prefab) {
  Pooled& pooled = _spawnPool[id];
  if (!pooled.object || pooled.prefab != prefab) {
    // The old copy is idle at this point: both callers come here only for an id that has no flight
    // in the air.
    TryDestroy(pooled.object);
    pooled = {prefab, Clone(prefab, Owner())};
  }
  return pooled.object;
}

bool UIAnimationView::InTheAir(int id) const {
  return std::ranges::find(AnimationPool, id, &DirectedCurrencyParticleHost::ID) != AnimationPool.end();
}

// A copy of a template plays as it is made: it is hidden at once, as a flight is once it has landed. A counted flight,
// as a booster's, flies as many particles as the reward counts, of one template whatever the count.
std::vector<BranchToCome> UIAnimationView::FlightsAhead(std::span<const CurrencyType> types) {
  constexpr int kOneParticle = 1;
  std::vector<BranchToCome> flights;
  for (const CurrencyType type : types) {
    const int id = ToInt(type);
    // Counted currencies have no template at an amount of zero, so the route is asked for with one
    // particle.
    const Ref<SceneObject> prefab = RouteOf(type, nullptr, kDefaultSpeed, kOneParticle).prefab;
    // The copy of a running flight exists already, and hiding it here would cut the flight off.
    if (!prefab || InTheAir(id)) continue;
    const Ref<SceneObject> flight = TakeFromPool(id, prefab);
    TrySetActive(flight, false);
    // Spawn dresses the copy again, but doing it here makes the copy look ahead of time as it will
    // when it flies.
    for (const auto& system : flight->GetComponentsInChildren<ParticleSystem>(true)) Dress(*system, type);
    flights.push_back({flight});
  }
  return flights;
}

// Idle, a sparkle stands in this view; it plays on the counter, and swells with its bounce. Each particle that lands
// plays one, and one of each kind is read for them all.
std::vector<BranchToCome> UIAnimationView::LandingsAhead(std::span<const CurrencyType> types) {
  std::vector<BranchToCome> landings;
  for (const CurrencyType type : types) {
    // No amount is needed, because the currencies that bounce by default have a route without one.
    const CurrencyRoute route = RouteOf(type, nullptr, kDefaultSpeed, 0);
    const Ref<SceneObject> bounced = route.BouncedOn(route.counter);
    if (!route.prefab || !bounced || !AlwaysBounces(type)) continue;
    const Sparkles sparkles = SparklesOf(type);
    // An idle sparkle is used as it is. The last one is reported, which is also the one that
    // PlaySparkle takes next.
    if (sparkles.idle->empty()) {
      const Ref<ParticleSystem> copy = Clone(sparkles.prefab, Owner());
      copy->Stop(/*clear=*/true);
      TrySetActive(copy->Owner(), false);
      sparkles.idle->push_back(copy);
    }
    // On the counter a sparkle takes the counter's scale in place of this view's. A counter at
    // half the view's world scale gives 0.5, and the bounce swells it from there.
    const float onTheCounter = std::abs(bounced->WorldScale().y / Owner()->WorldScale().y);
    landings.push_back(
        {sparkles.idle->back()->Owner(),
         {.restingStretch = onTheCounter, .swelledBy = {std::begin(kBounceSwells), std::end(kBounceSwells)}}});
  }
  return landings;
}

void UIAnimationView::Dress(ParticleSystem& system, CurrencyType type) const {
  for (const CurrencyMaterial& entry : currencyMaterials) {
    // If several entries name the same currency, the last one holds.
    if (entry.Type == type) system.SetMaterial(entry.Material);
  }
  // The event's coin is drawn in its theme's bundle, which the flight's template cannot name.
  if (type == CurrencyType::CoinsTLS) {
    if (auto coin = G::asset->GetCoinsSprite(0, kEventCoinVersion, true)) system.sprite = coin;
  }
}

void UIAnimationView::Spawn(Flight flight) {
  const auto running = std::ranges::find(AnimationPool, flight.id, &DirectedCurrencyParticleHost::ID);
  // A flight with this id is still in the air, so it is played again with the source, target and
  // callback that it has; those passed in now are not used.
  if (running != AnimationPool.end()) return (*running)->Play();

  const Host host = AnimationPool.emplace_back(std::make_shared<DirectedCurrencyParticleHost>());
  host->ID = flight.id;
  host->MaxSpeed = flight.maxSpeed;
  host->AccelerationTime = static_cast<float>(flight.accelerationTime);
  host->PooledObject = TakeFromPool(flight.id, flight.prefab);
  // Also undoes the mirroring that an earlier flight may have left on the copy. Steer measures
  // speed by the vertical scale, so mirroring does not change it.
  host->PooledObject->SetLocalScale({flight.isFlipped ? -1 : 1, 1, 1});
  host->PooledObject->SetLocalPosition(flight.source);
  // A target of exactly zero stands for none: the particles then play where they are, are not
  // steered, and the callback does not run.
  if (flight.target != Vec3(0)) host->SetTarget(flight.target, std::move(flight.callback));

  // Of an effect that is made of several systems, the last one flies.
  for (const auto& system : host->PooledObject->GetComponentsInChildren<ParticleSystem>(true)) {
    // Without an amount the system emits the burst that its template sets.
    system->maxParticles = flight.particleAmount > 0 ? flight.particleAmount : system->burst;
    system->sortingOrder = flight.sortingOrder;
    Dress(*system, flight.currencyType);
    // Overwritten on each pass, so the host steers and watches the last system alone. The whole
    // object is hidden when that one is over, even if another still plays.
    host->ParticleSystems = {system};
  }
  host->Play();
}

void UIAnimationView::OnUpdate() {
  // Walks over a copy, since the callbacks that run in Update may start or clear flights and so
  // change the pool.
  for (const Host& host : std::vector(AnimationPool)) {
    host->Update();
    // Hidden only if the host was still in the pool. A callback may have cleared it and started a
    // new flight with the same id, which now uses the same object.
    if (host->Dispose() && std::erase(AnimationPool, host)) TrySetActive(host->PooledObject, false);
  }
}

CancellationToken UIAnimationView::SetCancellationToken() {
  std::exchange(_cancellationTokenSource, {}).Cancel();
  return _cancellationTokenSource.Token();
}

void UIAnimationView::StopAnimation() {
  // The hosts stay in the pool; OnUpdate takes them out once Dispose reports them as over.
  for (const Host& host : AnimationPool) host->Stop();
}

void UIAnimationView::ClearAnimations() {
  // Flights that wait on this token in TryAnimateCurrency wake up and release their displays.
  _cancellationTokenSource.Cancel();
  ReleaseAll();
}

void UIAnimationView::ReleaseAll() {
  // The pool is emptied before the objects are hidden, so their ids are free at once. The
  // callbacks of particles still in the air do not run.
  for (const Host& host : std::exchange(AnimationPool, {})) TrySetActive(host->PooledObject, false);
}

// --- Arrivals

UIAnimationView::Action UIAnimationView::WithBounce(Action callback, Ref<SceneObject> target) {
  // Captures by value, because it runs when particles land, long after the caller has returned.
  // The caller's callback runs even if there is no target to bounce.
  return [this, callback, target] {
    if (callback) callback();
    if (!target) return;
    // A punch swings about the scale that it finds, so overlapping ones would leave the icon grown.
    Tween& bounce = targetBounceTweenDict[target.Identity()];
    bounce.Complete();
    bounce =
        Tweens::PunchScale(target, Vec3(Parameter::ICON_BOUNCE_SCALE), kBounceSeconds, /*vibrato=*/1, /*elasticity=*/1);
  };
}

Task<> UIAnimationView::PlaySparklingParticle(Ref<SceneObject> target) {
  return PlaySparkle(&particleSparklingPool, prefabParticleSparklingBurstHUD, target);
}

Task<> UIAnimationView::PlaySparklingCoinsParticle(Ref<SceneObject> target) {
  return PlaySparkle(&particleSparklingCoinsPool, prefabParticleSparklingBurstCoinsHUD, target);
}

UIAnimationView::Sparkles UIAnimationView::SparklesOf(CurrencyType type) {
  // The pool is handed out by address, so that what PlaySparkle takes and returns changes the
  // view's own list.
  if (IsCoins(type)) return {&particleSparklingCoinsPool, prefabParticleSparklingBurstCoinsHUD};
  return {&particleSparklingPool, prefabParticleSparklingBurstHUD};
}

// The pool holds the idle ones; one copied ahead is hidden until it plays. A sparkle dies with the counter that it is
// on.
Task<> UIAnimationView::PlaySparkle(std::vector<Ref<ParticleSystem>>* pool, Ref<ParticleSystem> prefab,
                                    Ref<SceneObject> target) {
  if (!target) co_return;
  if (pool->empty()) pool->push_back(Clone(prefab, Owner()));
  const Ref<ParticleSystem> sparkle = pool->back();
  pool->pop_back();
  // As a child of the counter it follows the counter's movement and swells with its bounce.
  sparkle->Owner()->SetParent(target, /*keepWorldPosition=*/false);
  sparkle->Owner()->SetLocalPosition(Vec3(0));
  TrySetActive(sparkle->Owner(), true);
  sparkle->Play();

  // Takes no token, so clearing the flights does not cut a sparkle short.
  co_await Delay(kSparkleSeconds);
  // The counter may have been destroyed with the sparkle on it, or this view may be gone, and with
  // it the pool that the pointer leads to. Both have to be checked before either is touched.
  if (!sparkle || !IsAlive()) co_return;
  // Brought back to this view before it counts as idle, so that a counter which is destroyed later
  // does not take a pooled sparkle with it.
  FreeSparklingParticle(sparkle);
  pool->push_back(sparkle);
}

void UIAnimationView::FreeSparklingParticle(const Ref<ParticleSystem>& sparkle) const {
  sparkle->Stop();
  sparkle->Owner()->SetParent(Owner(), /*keepWorldPosition=*/false);
}
