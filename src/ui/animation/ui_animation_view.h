// Flies rewards to their counters as bursts of particles, and lets the counters roll up once they are there.
// A callback runs for each particle that arrives, not once for the flight.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "commerce/currency/player_currency.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/branch_ahead.h"
#include "ui/animation/special_particle_type.h"

class CustomerUI;
class DirectedCurrencyParticleHost;
class Material;
class ParticleSystem;
enum class ComboMilestoneRewardType : int32_t;

struct CurrencyMaterial {
  CurrencyType Type = CurrencyType::None;
  Ref<::Material> Material;
  FIELDS(Type, Material)
};

class UIAnimationView : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr float kDefaultSpeed = 500;  // Stands in for a negative one.

  // From the source, or the middle of the screen, to the target, or the currency's counter. True when it flies.
  Task<bool> SpawnParticles(CurrencyType currencyType, Ref<SceneObject> source = nullptr,
                            Ref<SceneObject> target = nullptr, float speed = -1, bool isFlipped = false, int amount = 0,
                            bool bounceOnFinish = false, Action callback = {});
  // The same, and then it releases the currency's display: after the delay, or at once when the token is cancelled.
  Task<> TryAnimateCurrency(CurrencyType type, CancellationToken token, Ref<SceneObject> source = nullptr,
                            Ref<SceneObject> target = nullptr, float speed = -1, float unFreezeDelay = -1,
                            int amount = 0, bool bounceOnFinish = false, Action callback = {});
  // The source is in this view's space, but in the world for Upgrade and HomeDecorStars.
  void SpawnSpecialParticles(SpecialParticleType type, int amount, Vec3 source, Vec3 destination,
                             Ref<SceneObject> destinationTransform = nullptr, float speedOverride = -1,
                             int accelerationOverride = -1);
  bool SpawnSpecialParticles(SpecialParticleType type, Ref<SceneObject> source, Ref<SceneObject> target,
                             float speed = -1, bool isFlipped = false, int amount = 0, bool bounceOnFinish = false,
                             Action callback = {});
  Task<bool> SpawnComboMilestoneParticle(ComboMilestoneRewardType rewardType, Ref<CustomerUI> customerUI,
                                         float speed = -1, bool isFlipped = false, int amount = 1,
                                         Action callback = {});

  // The flights of these currencies to their counters, as the pool keeps them between flights: copied where they are
  // not yet, hidden, and dressed as they will fly, so that what they draw can be made ahead from them. One in the air
  // is left to fly.
  std::vector<BranchToCome> FlightsAhead(std::span<const CurrencyType> types);
  // The sparkles that those flights play on their counters as they land, as the pool keeps them between landings:
  // copied where the pool holds none, hidden, and to be read at each size that the counter's bounce draws them at.
  std::vector<BranchToCome> LandingsAhead(std::span<const CurrencyType> types);

  // Whether any coin, gem or other reward is still on its way to its counter, or waits for the lobby to take off.
  bool HasFlightsInTheAir() const { return !AnimationPool.empty() || flightsAboutToLeave_ > 0; }
  // Starts a batch of flights, which ends the waits of the last one.
  CancellationToken SetCancellationToken();
  void StopAnimation();
  void ClearAnimations();
  void UnfreezeValues(const std::vector<PlayerCurrency>& currencies) const;

  Task<> PlaySparklingParticle(Ref<SceneObject> target);
  Task<> PlaySparklingCoinsParticle(Ref<SceneObject> target);

  // Each counter names itself here with a FlightTarget. Until then these are marks at its usual place.
  OptionalRef<SceneObject> coinsTargetTransform, gemsTargetTransform, heartTargetTransform,
      temporaryNoAdsTargetTransform, starsTargetTransform, restorePatienceTargetTransform, freezeTimerTargetTransform,
      boosterTargetTransform, coinsBounceTargetTransform, gemsBounceTargetTransform, tempNoAdsBounceTargetTransform;

 private:
  struct Flight {
    int id = 0;
    Ref<SceneObject> prefab;
    Vec3 source{0};  // In this view's space.
    Vec3 target{0};  // In the world.
    float maxSpeed = 0;
    int accelerationTime = 0;
    int sortingOrder = 0;
    CurrencyType currencyType = CurrencyType::None;
    int particleAmount = 0;  // As many as the template has, unless positive.
    bool isFlipped = false;
    Action callback;
  };
  struct CurrencyRoute;
  struct SpecialRoute;
  // A kind of sparkle that a landing plays on its counter, and the idle ones that the pool keeps of it.
  struct Sparkles {
    std::vector<Ref<ParticleSystem>>* idle;
    Ref<ParticleSystem> prefab;
  };
  struct Pooled {
    Ref<SceneObject> prefab;
    Ref<SceneObject> object;
  };
  using Host = std::shared_ptr<DirectedCurrencyParticleHost>;

  void OnUpdate() override;
  void OnDisabled() override { ReleaseAll(); }

  CurrencyRoute RouteOf(CurrencyType type, const Ref<SceneObject>& target, float speed, int amount) const;
  SpecialRoute RouteOf(SpecialParticleType type, float speed, int amount) const;
  Ref<SceneObject> WinStreakBuffPrefab() const;
  Vec3 LocalPositionOf(const Ref<SceneObject>& source) const;

  // A flight whose id is still in the air only adds a burst to that one.
  void Spawn(Flight flight);
  Ref<SceneObject> TakeFromPool(int id, const Ref<SceneObject>& prefab);
  void Dress(ParticleSystem& system, CurrencyType type) const;
  bool InTheAir(int id) const;
  int TemplateId(const Ref<SceneObject>& prefab);
  int FirstFreeId(int base) const;
  void ReleaseAll();

  Action WithBounce(Action callback, Ref<SceneObject> target);
  Sparkles SparklesOf(CurrencyType type);
  Task<> PlaySparkle(std::vector<Ref<ParticleSystem>>* pool, Ref<ParticleSystem> prefab, Ref<SceneObject> target);
  void FreeSparklingParticle(const Ref<ParticleSystem>& sparkle) const;

  std::vector<Ref<SceneObject>> coinsMapPrefabs;  // By saga map.
  std::vector<Ref<SceneObject>> coinsTLSPrefabs;  // By event spa.
  Ref<SceneObject> gemsPrefab, spaRushPrefab, spaPassPrefab, heartPrefab, infiniteHeartPrefab, temporaryNoAdsPrefab,
      upgradePrefab, loWinStreakPrefab, loWinStreakBuffPrefab, loWinStreakBuffPrefabTheme1, loWinStreakBuffPrefabTheme2,
      buffItemDuration, buffStationDuration, buffItemDurationMaxed, buffStationDurationMaxed, homeDecorStars,
      homeDecorGems2d, homeDecorStars2d, restorePatiencePrefab, freezeTimerPrefab, moreCustomersPrefab, moreTimePrefab,
      boostCoinPrefab, boostAssistantSpeedPrefab, boostStationSpeedPrefab, extraTimePrefab, extraCustomersPrefab,
      extraTimeRVPrefab, extraCustomersRVPrefab, extraTimePreLevelRVPrefab, extraCustomersPreLevelRVPrefab,
      customerStatusVipProgressPrefab, vipBuffPlayerBoostSpeedPrefab, vipBuffFasterStationsServicePrefab,
      comboMilestonePatiencePrefab, endlessLevelCustomerPrefab;
  Ref<ParticleSystem> prefabParticleSparklingBurstHUD, prefabParticleSparklingBurstCoinsHUD;
  std::vector<CurrencyMaterial> currencyMaterials;
  FIELDS(coinsTargetTransform, gemsTargetTransform, heartTargetTransform, temporaryNoAdsTargetTransform,
         starsTargetTransform, restorePatienceTargetTransform, freezeTimerTargetTransform, boosterTargetTransform,
         coinsBounceTargetTransform, gemsBounceTargetTransform, tempNoAdsBounceTargetTransform, coinsMapPrefabs,
         coinsTLSPrefabs, gemsPrefab, spaRushPrefab, spaPassPrefab, heartPrefab, infiniteHeartPrefab,
         temporaryNoAdsPrefab, upgradePrefab, loWinStreakPrefab, loWinStreakBuffPrefab, loWinStreakBuffPrefabTheme1,
         loWinStreakBuffPrefabTheme2, buffItemDuration, buffStationDuration, buffItemDurationMaxed,
         buffStationDurationMaxed, homeDecorStars, homeDecorGems2d, homeDecorStars2d, restorePatiencePrefab,
         freezeTimerPrefab, moreCustomersPrefab, moreTimePrefab, boostCoinPrefab, boostAssistantSpeedPrefab,
         boostStationSpeedPrefab, extraTimePrefab, extraCustomersPrefab, extraTimeRVPrefab, extraCustomersRVPrefab,
         extraTimePreLevelRVPrefab, extraCustomersPreLevelRVPrefab, customerStatusVipProgressPrefab,
         vipBuffPlayerBoostSpeedPrefab, vipBuffFasterStationsServicePrefab, comboMilestonePatiencePrefab,
         endlessLevelCustomerPrefab, prefabParticleSparklingBurstHUD, prefabParticleSparklingBurstCoinsHUD,
         currencyMaterials)

  std::map<int, Pooled> _spawnPool;
  std::map<const Object*, int> templateIds_;
  std::vector<Host> AnimationPool;
  int flightsAboutToLeave_ = 0;
  CancellationSource _cancellationTokenSource;
  std::map<const Object*, Tween> targetBounceTweenDict;
  std::vector<Ref<ParticleSystem>> particleSparklingPool, particleSparklingCoinsPool;
};
