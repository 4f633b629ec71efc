// The traits and VIP gifts at work in a level, what they leave on stations, and the spa rating that attracts VIPs.
#pragma once

#include <map>

#include "data/db/spawn_rows.h"
#include "engine/core/math.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/customers/customer_status_spawn_warning.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_type.h"

class Customer;
class ParticleSystem;
class Station;
struct CollectionBookVIPDB;
struct CustomerStatusConfig;
struct VipWinStreakData;
enum class WinType : int32_t;

// The moments of a visit at which statuses may end.
ENUM(CustomerStatusEffectSource, Spawn, LastTask, CheckOut, Exit);

// One status on one customer.
struct CustomerStatusEffect {
  int32_t customerId = 0;
  CustomerStatusEffectType type{};
  float amount = 0;
  float additionalAmount = 0;
  bool isActive = false;
  std::string statusName;
  bool isAffectingWaitingStation = false;
  bool hasSatisfiedAnimation = false;
};

class CustomerStatusManager {
 public:
  using EffectType = CustomerStatusEffectType;
  using VipRow = std::shared_ptr<const CollectionBookVIPDB>;

  struct ValueWithDurationWrapper {
    float value = 0;
    float duration = 0;
    float expiredTime = -1;  // On the level's clock.
    bool active = false;
  };
  struct VipPlan {
    std::vector<VipRow> vips;  // In the order of their visits.
    int vipAmountToBeSpawned = 0;
    int guaranteedSpawnCount = 0;
  };

  static constexpr int VIP_SUMMON_REQ = 10;
  static constexpr int VIP_SUMMON_CHARGE = 2;

  VipWinStreakData* vipWinStreakData = nullptr;  // The save's own record, from Init on.
  bool justReachedWinStreakMilestone = false;
  bool hasShownMedalAnimationInPreLevelWindow = false;

  bool isPerfumeActive = false;
  bool isPerfumeAuto = false;
  bool isPetFoodAuto = false;
  bool isToddlerBalloonAuto = false;
  // The look of the balloon that was last taken from its station.
  int32_t CachedNextToddlerBalloonVisualLevel = 0;
  Color CachedNextToddlerBalloonColor;

  bool DEBUG_TogglePatienceDecayAffectsEntireSpa = true;
  bool DEBUG_ToggleVipPatienceNoReset = false;
  bool DEBUG_ToggleVipSummonAuto = false;
  bool DEBUG_TogglePetResolveItself = false;

  // --- Statuses on customers: customer_status_manager.cpp
  void Init();
  void Reset();
  void DoUpdate(float dt);
  const CustomerStatusConfig& config() const;

  void AddInEffectStatus(Ref<Customer> customer, const std::vector<Ref<CustomerStatusObject>>& statusObjects);
  void TryRemoveInEffectStatus(Ref<Customer> customer, CustomerStatusEffectSource source);
  void CheckActivateToggleableStatusEffectType(Ref<Customer> customer, const std::string& checkStatusName,
                                               bool bypassTriggerIndecisive = false);
  void TrySetActiveToggleableStatusEffectType(Ref<Customer> customer, const std::string& checkStatusName, bool flag);
  void TryFillRandomPossibleItemTypeList(Ref<Station> station);
  std::optional<CustomerStatusSpawnWarningWrapper> CheckForSpawnWarning(const CustomerSpawnConfig& customerData) const;

  bool IsVipCustomer(int customerId) const;
  bool IsCustomerWithTrait(std::string_view customerInfoName) const;
  bool IsCustomerWithSatisfiedAnimation(int customerId) const;
  // The customer's first status of that type, active or not.
  std::optional<CustomerStatusEffect> IsCustomerContainsStatusEffectType(int customerId, EffectType type) const;
  bool IsCustomerWithStatusEffectType(int customerId, EffectType type, bool checkIsActive) const;
  std::vector<CustomerStatusEffect> GetCustomerStatusEffectList(int customerId) const;
  std::vector<CustomerStatusEffect> GetCustomerStatusObjects(int customerId) const {
    return GetCustomerStatusEffectList(customerId);
  }
  // The name of the strongest active status of that type, on anybody or on one customer.
  std::optional<std::string> IsEffectStatusActive(EffectType type, std::optional<int> customerId = {}) const;
  // Over the active statuses.
  float GetTotalAmount(EffectType type) const;
  float GetHighestAmount(EffectType type) const;
  float GetLowestAmount(EffectType type) const;

  void SetActivatePerfume(bool flag, bool isAuto);
  bool IsStatusEffectBlocked(std::string_view statusName) const;
  void SetAutoPetFood(bool flag) { isPetFoodAuto = flag; }
  void SetAutoToddlerBalloon(bool flag) { isToddlerBalloonAuto = flag; }
  bool IsToolStation(StationType stationType) const;
  bool IsToolStationUnlocked(StationType stationType) const;

  void SetCustomerUiEffect(Ref<Customer> customer, const std::string& statusName, bool show);
  void SetParticle(Ref<Customer> customer, const std::string& statusName, bool show);
  void SetSpecialParticle(Ref<Customer> customer, const std::string& particleName, bool show);
  // Templates from the traits' bundle and from the general one; null when there is none.
  Ref<ParticleSystem> GetStatusParticle(const std::string& name);
  Ref<ParticleSystem> GetCustomerParticle(const std::string& name);

  // --- What statuses do to stations and numbers: customer_status_effects.cpp
  void ApplyCustomerStatusLeftEffectOnStations(Ref<Station> targetStation, int customerId);
  // Whether leaving a treatment station would leave a mark of this customer's on it.
  bool LeavesTagOnStations(int customerId) const;
  static std::string GetStationTagByCustomerStatusEffectType(EffectType type);
  bool IsAffectedByCustomerStatusLeftEffectOnStations(Ref<Station> station, EffectType type) const;
  // The station's bonus tag.
  std::optional<std::string> IsAffectedByNonStackableCustomerStatusLeftEffectOnStations(Ref<Station> station) const;
  // These two give the name of the status to blame.
  std::optional<std::string> IsAffectedByPatienceDecay(Ref<Customer> customer) const;
  std::optional<std::string> IsAffectedByTargetedPatienceDecay(Ref<Customer> customer) const;
  float TryApplyIncreasePatienceDecaySpeed(Ref<Customer> customer, float decay) const;
  float TryApplyBonusSlowerPatienceDecay(Ref<Station> station, float decay) const;
  // With forceApplyVIP, a rich VIP's own treatment counts too.
  float TryApplyBonusMultiplyIncome(Ref<Station> station, float income, bool forceApplyVIP) const;
  float TryApplyBonusFasterService(Ref<Station> station, float duration) const;
  float GetDirtLeftByCustomerCleanupDuration(int customerId, Ref<Station> station) const;
  float GetCompanionOccupyStationCleanupDuration(int customerId, Ref<Station> station) const;
  void ApplyPlayerBoostSpeed(int customerId);
  void TryApplyLeftBonusPlayerBoostSpeed(int customerId, Ref<Station> station);
  void ApplyStationsReduceServiceTime(int customerId);
  bool IsFasterStationsServiceActive() const { return isFasterStationsServiceActive; }
  static float GetVipCustomerEffectMultiplier(float patience, float maxPatience);

  // --- The spa rating and the choice of VIPs: customer_status_vips.cpp
  bool IsVipWinStreakUnlocked() const;
  void ResetWinStreak();
  void CalculateWinStreakPoint(int point);
  // The saved rank, read within the milestones: a rank past the last, which only damage writes, is the one that the
  // saved points reach, as each won level counts it.
  int CurrentRank() const;
  // In percent: each full hundred is a certain VIP, and the rest is the chance of one more.
  int GetVipSpawnRate() const;
  int GetVipSpawnRate(int milestoneIndex) const;
  int GetVipWinStreakRequiredPoint(int milestoneIndex) const;
  // The way to the next rank; 1 at the last.
  float GetVipWinStreakRequiredPointProgressValue() const;
  float GetVipWinStreakRequiredPointProgressValue(int milestoneIndex, int winStreakPoint) const;
  std::string GetRankMedalName(int rank) const;
  std::string GetRankMedalDesc(int rank) const;
  VipPlan GetVipSpawnDataList(WinType winType) const;
  std::vector<VipRow> GetPossibleVipTypeList(WinType winType) const;
  VipRow GetRandomVipType(WinType winType) const;
  int GetRandomVipSpawnDelayCustomersNum() const;
  // A VIP is never asleep.
  static std::vector<CustomerTask> RemoveInvalidVipTasks(std::vector<CustomerTask> tasks);
  std::optional<EffectType> IsVipWithEffectOnExit(int customerId) const;
  int GetVipSummonProgressMax() const { return VIP_SUMMON_REQ * VIP_SUMMON_CHARGE; }
  void AddVipSummonProgress(int progress);
  bool UseSummonVip() { return false; }

 private:
  enum class RefreshType { Add, Remove, RefreshOnly };
  using StatusPtr = std::shared_ptr<CustomerStatusEffect>;  // Stays valid while a signal changes the list.
  template <class T>
  using ByCustomer = std::map<int32_t, T>;

  static bool IsVipEffect(EffectType type);
  int RankOf(int64_t points) const;
  StatusPtr FindStatus(int customerId, auto matches) const;
  StatusPtr StatusNamed(int customerId, std::string_view name) const;
  float FoldActiveAmounts(EffectType type, float initial, auto combine) const;
  bool IsParticleKnown(const std::string& name) const;
  void RefreshInEffectStatus(const CustomerStatusEffect& status, RefreshType refreshType);
  void RecordCustomerValues(const CustomerStatusEffect& status);
  void RefreshSmellSources(const CustomerStatusEffect& status, RefreshType refreshType);
  bool IsAnybodySmelly() const;
  void CheckSmelly(Ref<Customer> customer, CustomerStatusEffect& status);
  void CheckGrumpy(Ref<Customer> customer, CustomerStatusEffect& status);
  void CheckIndecisive(Ref<Customer> customer, const CustomerStatusEffect& status, bool bypassTrigger);
  bool RollChangeOfMind(ItemType requestedItem) const;
  std::optional<ItemType> TryGetRandomizedItemType(ItemType initialItemType) const;
  void UpdatePerfumeReminder();

  void LeaveTag(const Ref<Station>& station, const CustomerStatusEffect& status);
  float CleanupDuration(const ByCustomer<float>& durations, int customerId, const Ref<Station>& station) const;
  void ExpireFasterStations();
  void RefreshFasterStations();
  static std::optional<float> GetHighestPercentage(const ByCustomer<ValueWithDurationWrapper>& timedValues);
  VipRow RollFavoriteVip() const;

  std::vector<StatusPtr> inEffectStatusList;
  std::vector<Ref<Customer>> customerAffectDecaySpeedList;
  std::vector<Ref<Customer>> smellyCustomerList;
  std::vector<ItemType> randomPossibleItemTypeList;  // What an indecisive customer may switch to.
  std::map<std::string, Ref<ParticleSystem>> particleDict;
  float smellyPerfumeReminderTime = 0;
  float updateBuffer = 0;

  float percentageIncreaseOtherCustomerDecaySpeed = 0;
  float multiplierBonusMultiplyIncome = 0;
  float percentageBonusSlowerPatienceDecay = 0;
  float percentageBonusFasterService = 0;
  float percentageFasterStationsService = 0;
  bool isFasterStationsServiceActive = false;
  ByCustomer<float> customerLeftDirtOnStationCleanupDurationDict;
  ByCustomer<float> customerCompanionOccupyStationCleanupDurationDict;
  ByCustomer<float> percentageIncreaseTargetedCustomerDecaySpeedDict;
  ByCustomer<ValueWithDurationWrapper> givePlayerBoostSpeedDataDict;
  ByCustomer<ValueWithDurationWrapper> customerLeftPlayerBoostSpeedVipDataDict;
  ByCustomer<ValueWithDurationWrapper> fasterStationsServiceDataDict;
  std::unordered_map<Ref<Station>, ValueWithDurationWrapper> customerLeftPlayerBoostSpeedStationDataDict;
};
