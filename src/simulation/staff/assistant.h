// A walking worker: the heroine, a hired manager or the cleaner. It works through a queue of stations.
#pragma once

#include "engine/scene/component.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/item_type.h"

class ActivationStation;
class Assistant;
class CustomerStation;
class DirtCleanerStation;
class InteractionStation;
class ItemStation;
class NavMeshAgent;
class ParticleSystem;
class PlayerAnimation;
class SeatStation;
class Station;
class WaitingStation;

struct PlayerAction {
  Ref<Assistant> assistant;
  Ref<Station> station;
  ItemType requiredItem{};                  // To deliver there; None for plain work.
  bool isSolvingCustomerCompanion = false;  // A pet or toddler was in the way when it was queued.

  Vec3 StationTargetPosition() const;
  bool operator==(const PlayerAction&) const = default;
};

class Assistant : public Component {
 public:
  static constexpr float SOUTH_FACING_ANGLE = 225;

  std::string assistantName;  // Of its kind.
  Ref<NavMeshAgent> navMeshAgent;
  Ref<PlayerAnimation> playerAnimation;
  bool IsPlayer = false;
  bool IsDirtCleaner = false;
  bool HasStationCleanedParticle = false;
  OptionalRef<ParticleSystem> stationCleanedParticle;  // A template.
  OptionalRef<Station> stationTarget;                  // That it walks to or works at.
  OptionalRef<Station> currentStation;                 // Its last target, kept while it idles.
  OptionalRef<DirtCleanerStation> dirtCleanerStation;
  FIELDS(assistantName, navMeshAgent, playerAnimation, IsPlayer, IsDirtCleaner, HasStationCleanedParticle,
         stationCleanedParticle, stationTarget, currentStation, dirtCleanerStation)

  std::vector<PlayerAction> actionQueue;  // The current one is first.
  bool IsAttending = false;
  bool IsMoving = false;
  bool IsForcedStop = false;  // Cancelled by the player, so she does not take up the register by herself.
  float speedBeforeComboBoost = 0;

  // Of a template: a copy of it in the running level's room.
  Ref<Assistant> SpawnAt(Ref<SceneObject> spot) const;
  Ref<IAssistantInfo> Info() const;
  bool CanAttend(StationType type) const;
  Ref<NavMeshAgent> GetAssistantNavMeshAgent() const { return navMeshAgent; }
  Ref<Station> StationTarget() const { return stationTarget; }
  bool IsShrugging() const { return shrugTimer > 0; }

  // --- The queue
  int ActionQueueCount() const { return static_cast<int>(actionQueue.size()); }
  const PlayerAction& FirstActionQueue() const { return actionQueue.at(0); }
  void QueueAction(Ref<Station> newStationTarget, ItemType requiredItem, bool isSolvingCustomerCompanion);
  void UpdateActionQueue(bool wasAssigned);
  void SetNextAction();
  void ClearStationAction();
  // Work in progress survives it.
  void ClearActionQueue(bool forceStop);
  bool CheckQueueForItemPickup(ItemType item) const;
  bool CheckQueueForItemDelivery(Ref<Station> station, ItemType item) const;
  bool CheckQueueForStation(Ref<Station> station) const;

  // --- Walking
  void StationReset(Ref<Station> newStationTarget);
  void SetTargetPosition(Vec3 position, Ref<Station> newStationTarget);
  void ResetTargetPosition();
  // A new boost replaces the multiplier, and never shortens the time.
  void TriggerComboBoost(float duration, float speedMultiplier);

  void Shrug();
  void FailedToRequestItem(ItemType type, bool shrug);
  void PauseGame(bool paused);
  void OnGameEnded(bool levelPassed);

  // --- Cleaning
  void AssignDirtCleanerStation(Ref<DirtCleanerStation> station) { dirtCleanerStation = station; }
  void TryAssignDirtyStation(Ref<Station> station);
  void FinishedCleaning(Ref<Station> station);
  Task<> TryShowParticleStationCleaned(Ref<SceneObject> target);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  enum class Arrival {
    Unassigned,  // The station gave it nothing to do.
    Assigned,
    EndsFrame,  // It shrugged, or is done already.
  };

  bool IsAtDestination() const;
  bool IsHeadingHome() const;
  void SetOutFor(PlayerAction action);
  void DropFirstAction();
  void ReportCurrentAction();
  bool IsWaitingOutDelay() const;
  void UpdateComboBoost();
  void FaceWork();
  void Idle();
  void SmoothRotateToAngle(float angle);

  // --- On reaching a station: assistant_work.cpp
  Arrival Arrive();
  Arrival ArriveAt(CustomerStation& station);
  Arrival ArriveAt(WaitingStation& station);
  Arrival ArriveAt(ItemStation& station);
  static Arrival AssignedIf(bool assigned) { return assigned ? Arrival::Assigned : Arrival::Unassigned; }
  // Nothing when there is no dirt, pet or toddler to see to.
  std::optional<Arrival> StartChore(SeatStation& station);
  Arrival CalmCompanion(SeatStation& station, ItemType treat, std::string_view comboSource);
  Arrival StartWork(SeatStation& station);
  Arrival GiveUp();
  // Shrugs when the hands do not hold the item.
  bool Require(ItemType item);
  bool TakeItem(ItemStation& station, ItemType item);
  bool WillWaitForItem(const ItemStation& station) const;

  // --- True while it must stay at the station
  bool MustStay(Ref<Station> station, bool wasAssigned);
  bool CustomerStationAction(CustomerStation& station, bool wasAssigned);
  bool ItemStationAction(ItemStation& station, bool wasAssigned);
  // Takes the item once it is ready.
  bool AwaitItem(ItemStation& station, bool wasAssigned);
  bool InteractionStationAction(InteractionStation& station, bool wasAssigned);
  bool WaitingStationAction(WaitingStation& station, bool wasAssigned);
  bool ActivationStationAction(ActivationStation& station, bool wasAssigned);
  void AttendChore(SeatStation& station);

  float actionDelayTimer = 0;
  float shrugTimer = 0;
  float comboBoostTimer = 0;
  bool hasAttemptedCurrentAction = false;  // It failed, and is dropped when the shrug is over.
  bool isCurrentActionReported = false;
  bool gameEnded = false;
};
