// A guest of the spa: sits down, asks for treatments and items, loses patience while waiting, pays and leaves.
// The stations run the treatments, and call back here.
#pragma once

#include "data/db/spawn_rows.h"
#include "engine/core/observable_list.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/walking.h"
#include "simulation/stations/patience_reward.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "ui/widgets/string_hash.h"

class BoxCollider;
class Customer;
class CustomerAnimation;
class CustomerAppearance;
class CustomerCompanion;
class CustomerStation;
class IStatusEffect;
class NavMeshAgent;
class Renderer;
class SeatStation;
class Station;
class WaitingStation;
struct StationUpgradeInfo;

// Something that the player can hold, and that stands for a customer.
class ICustomerHolder {
 public:
  virtual Ref<Customer> GetCustomer() = 0;

 protected:
  ~ICustomerHolder() = default;
};

struct TaskProgress {
  int32_t CurrentTaskIndex = 0;
  int32_t CurrentTaskStepIndex = 0;
  int32_t AdditionalItemCount = 0;  // Of the current task, still to be asked for.
  bool NeedsRequiredItem = false;   // The current step's item is still to be asked for.
};

class Customer : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPotentialDragHandler,
                 public IPointerClickHandler,
                 public ICustomerHolder {
 public:
  static constexpr float SOUTH_FACING_ANGLE = 225;
  static constexpr float RegisterCheckOutBuffer = 0.3f;
  static constexpr float MIN_DISTANCE_TO_STATION = 0.2f;

  Ref<CustomerAppearance> customerAppearance;
  Ref<CustomerAnimation> customerAnimation;
  Ref<::CustomerInfo> customerInfo;
  std::string CustomerInfoName;
  std::string AssetKey;  // Its page in the collection book.
  std::string PropAssetKey;
  OptionalRef<Renderer> faceRenderer;
  float additionalPatience = 0;  // Seconds of grace before its patience starts to drain.
  OptionalRef<CustomerCompanion> companion;
  OptionalRef<::WaitingStation> WaitingStation;  // Until it leaves the waiting area.
  OptionalRef<CustomerStation> occupiedStation;  // Where it sits, or hovers while dragged.
  OptionalRef<CustomerStation> lastStationAt;
  FIELDS(customerAppearance, customerAnimation, customerInfo, CustomerInfoName, AssetKey, PropAssetKey, faceRenderer,
         additionalPatience, companion, WaitingStation, occupiedStation, lastStationAt)

  int32_t CustomerId = 0;
  int32_t DBId = 0;  // Its entry in the level's spawn list.
  ObservableList<StringHash> CustomerTags;

  // --- What it wants
  std::vector<CustomerTask> tasks;
  TaskProgress taskProgress;
  std::shared_ptr<const TaskDB> currentTaskDB;
  std::vector<StationType> requestedStations;           // All that remain, in order.
  std::vector<StationType> availableRequestedStations;  // Those that it shows now.
  ItemType RequestedItem{};
  int32_t RequestCount = 0;
  float TimeSinceLastRequest = 0;

  // --- Where it is in its visit
  bool IsMovingToWaitingArea = true;
  bool IsWaitingWaitingAreaToBeCleaned = false;
  bool IsThinking = false;
  bool IsWaitingToBeMovedFromStation = false;
  bool IsMovingToRegisterQueue = false;  // From its last treatment until it leaves.
  bool HasStoodUp = false;
  bool InRegisterQueue = false;  // Walking to its spot in the line.
  bool IsSatisfied = false;      // Checked out.
  bool IsMovingToExit = false;
  bool IsMovingToActionSpot = false;
  bool IsAnimatingAction = false;
  float TimeAtActionSpot = 0;

  // --- In the player's hand
  bool IsBeingDragged = false;
  bool IsPreAttachedToStation = false;
  bool PickUp = false;  // The animation clears it.

  // --- Moods and traits
  bool PatienceIsActive = false;
  bool HadReducedPatience = false;
  float PatienceModifier = 1;
  bool IsFreezing = false;
  bool IsWakingUp = false;
  bool IsRethinkingItemRequest = false;
  bool RequestedItemRandomized = false;
  bool IsDistractedByToddler = false;
  bool IsAnimatingSitAction = false;

  // --- The visit: customer.cpp
  void SetUp(int id, int dbId, Ref<::WaitingStation> waitingStation, std::vector<CustomerTask> customerTasks);
  void SetupCompanion(Ref<::WaitingStation> waitingStation);
  Ref<Customer> GetCustomer() override { return this; }
  Ref<ICustomerInfo> CustomerInfo() const;  // Null when the database has no such name.
  Ref<::NavMeshAgent> NavMeshAgent() const;
  bool HasEntered() const { return hasEntered; }
  // Still true once its companion has run out ahead of it.
  bool HasCompanion() const { return companion.Identity() != nullptr; }
  bool IsAtWaitingArea() const { return WaitingStation && !IsMovingToWaitingArea; }
  bool IsOccupyingStation() const { return bool(occupiedStation); }
  bool IsReceivingService() const;
  bool IsMoving() const;
  bool IsSolvingToddler() const;
  Ref<CustomerStation> CachedOccupiedStation() const;
  // The waiting seat that it sits on, else the station that it occupies.
  Ref<SeatStation> CurrentSeat() const;
  void SetOccupiedStation(Ref<CustomerStation> station);
  void RemoveOccupiedStation() { occupiedStation = nullptr; }
  void SetTargetPosition(Vec3 position);
  // Heads for another free waiting seat, if there is one.
  bool CheckAndResetWaitingStation();
  void SetSatisfiedAction();
  void TryMoveTowardsExit(Ref<SceneObject> target);
  void SetMaterialProperty(const std::string& propertyName, float value);
  void ApplyStatusEffect(Ref<IStatusEffect> statusEffect);
  void RemoveStatusEffect(Ref<IStatusEffect> statusEffect);
  void RemoveAllStatusEffects();
  void PauseGame(bool paused);
  void OnTimeReset(float oldTime, float newTime);

  // --- Requests: customer_requests.cpp
  bool HasDecidedAction() const { return !IsThinking || RequestedItem != ItemType::None; }
  StationTaskType RequestedRequest() const;
  std::string ExpectedProcedure() const;
  int GetTaskCount() const;
  // Skips ahead to the task of that station.
  void SetCurrentTaskConfig(StationType type);
  void AddRequestedStation(StationType type) { availableRequestedStations.push_back(type); }
  void RemoveRequestedStation(StationType type);
  void TriggerThinking();
  void TriggerThinking(float thinkingTime, bool showThinkingBubble = true);
  void SetInstantRequest(bool setTime);
  void ItemDelivered();
  // False when there was no item that it can go without.
  bool ItemMissed();
  bool IsAlreadyAtStation(Ref<Station> station) const;
  bool CanStartUsingStation(Ref<CustomerStation> station) const;
  bool TryStartUsingStation(Ref<CustomerStation> station);
  void ChangeCachedStation(Ref<CustomerStation> newStation);
  // True when it stays seated until the player moves it.
  bool OnStationCompletedOrFailed(StationType station);

  // --- Patience, in hearts: customer_patience.cpp
  float CurrentPatience() const { return currentPatience; }
  void SetCurrentPatience(float value);
  void SetPatience(float hearts) { SetCurrentPatience(hearts); }
  int CurrentHearts() const;
  int GetOneLayerHeart(float patience) const;
  void AddPatience(float addHearts);
  void AddPatience(PatienceReward change);
  void SetPatienceActive(bool active);
  float GetPatienceDecaySpeed(float patience) const;
  void DecayCustomerPatience();
  void AnimateFillUpPatience();

  // --- Money, likes and happiness: customer_income.cpp
  void OnStationCompletedSuccessfully(Ref<CustomerStation> station);
  void OnRequestCompleted(ItemType requestItem);
  float GetPatienceBasedStationPaymentModifier() const;
  float GetPatienceBasedTipModifier() const;
  float GetTips() const { return cachedTips; }
  void TryAddCustomerLike();
  void TryAddCustomerHappiness();

  // --- Dragging and tapping: customer_drag.cpp
  bool CanBeDragged() const;
  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override { EndDrag(); }
  void OnPointerClick(PointerEvent& event) override { CustomerClicked(&event); }
  void EndDrag();
  void FakeBeginDrag();
  void FakeEndDrag();
  // Snaps it to the seat of the station that it is dragged over.
  void PreAttachToStation(Ref<CustomerStation> station);
  void RemoveFromPreAttachedStation();
  void UpdateInitialPosition(Vec3 position) { initialSelectionPosition = position; }
  // A tap counts as one on its station, if it has one.
  void CustomerClicked(const PointerEvent* eventData);
  // Reminds the player where it wants to go.
  void CustomerClicked();
  void OnCustomerUIPressed() { CustomerClicked(nullptr); }

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  bool IsVip() const;
  bool HasArrived(float distance = MIN_DISTANCE_TO_STATION) const;
  bool IsAbove(Vec3 point) const;
  void TrackPause();
  void SettleAfterDrop();
  void Glide();
  // False when nothing more happens this frame.
  bool UpdateWaitingAreaArrival();
  void SitDown();
  void WaitBesideSeat();
  void UpdatePatience();
  void UpdateTurning();
  void UpdateStandingUp();
  void UpdateSatisfiedAction();
  // One frame at an action spot; true while it lasts.
  bool Perform();
  void UpdateLeaving();
  void StartPerformance();
  void ReleaseWaitingSeat();
  void ReleaseToddler();
  void MoveToCashRegister(Ref<SceneObject> standUp, Ref<Station> prevStation);
  void LeaveRegisterQueue();
  void MoveTowardsExit(Ref<SceneObject> target);

  void SetCurrentTaskConfig();
  void UpdateTaskProgress();
  const TaskStepConfig& CurrentStep() const;
  void UpdateTaskItems();
  static StationUpgradeInfo UpgradeInfoOf(ItemType item);
  ItemType CheckForRequestedItem() const;
  bool ConsumeItemRequest();
  void UpdateDecision();
  void EndThinking();
  void MakeNextRequest();
  bool WantsLastStationAgain() const;
  Task<> AnimateWakeUp();

  void PreparePatience();
  bool UsesOneLayerHearts() const;
  float CelebrityInfluence() const;
  void OnPatienceRanOut();
  void LoseStationRequest();

  void Pay(Ref<Station> station, float income, bool forceApplyVIP);
  void UpdateMoneyValue(int addedMoney, bool affectedByRichVip);
  void AddAdditionalTask();
  bool ShouldAddSafeFailTask() const;
  std::optional<CustomerTask> GetRandomStationRequest() const;

  bool IsDragBlocked() const;
  void Lift(Vec3 returnPosition);
  void Release(Ref<CustomerStation> station);
  void CustomerDragged();

  Ref<BoxCollider> customerCollider;
  Ref<SceneObject> standUpPosition;
  Ref<SceneObject> exitTarget;
  Vec3 initialSelectionPosition{0};  // Where a drop returns it to.
  Vec3 targetPosition{0};
  Vec3 vipStagePosition{0};
  Vec3 velocity{0};  // Of the glide.
  AgentPause agentPause;
  float timeCount = 0;  // Since it was picked up; paces its turn towards a seat.
  bool isBeingDropped = false;
  bool waitUntilDropped = false;  // It leaves once it has settled.
  bool wasPaused = false;
  bool hasEntered = false;
  int32_t customerClickedCount = 0;

  float requestStartTime = std::numeric_limits<float>::infinity();  // On the level's clock.
  bool instantRequest = false;
  bool isAnimatingWakeUp = false;

  float currentPatience = 0;
  float lastPatience = 0;  // When its last treatment ended, or the lowest since.
  float lowestPatience = 0;
  float patienceDebuffModifier = 1;
  bool patienceBoostActive = false;
  std::vector<float> cachedPatienceDecaySpeed;
  float cachedTips = 0;
};
