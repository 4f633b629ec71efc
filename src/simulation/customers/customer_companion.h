// A customer's pet or toddler. A pet sits on free stations until it is fed; a toddler pesters other customers until it
// is given a balloon.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "simulation/customers/customer_companion_info.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/walking.h"

class Animator;
class BoxCollider;
class Customer;
class CustomerStation;
class ItemDispenserStation;
class NavMeshAgent;
class Station;
class ToddlerBalloon;
class WaitingStation;

class CustomerCompanion : public Component, public IPointerClickHandler {
 public:
  using Action = std::function<void()>;
  static constexpr float MIN_DISTANCE_TO_TARGET = 0.3f;

  bool IsMovingToCashRegister = false;
  bool IsMovingToActionSpot = false;
  bool IsMovingToExit = false;
  bool IsInteracting = false;      // In the way at a station.
  bool IsInteractingAuto = false;  // Helping itself at a dispenser.
  bool IsSolvable = false;

  CustomerCompanionType CompanionType() const { return companionType; }
  bool IsPet() const;
  bool IsToddler() const { return companionType == CustomerCompanionType::Toddler; }
  int CustomerId() const { return customerId; }  // Its owner's.
  Vec3 UiPositionOffset() const { return customerCompanionInfo->uiPositionOffset; }
  Ref<Station> RoamerTargetStation() const { return stationRoamerTarget; }
  Ref<Customer> RoamerTargetCustomer() const;
  Ref<Customer> GetCustomer() const { return customer; }  // Its owner.
  bool IsWalking() const { return IsUnderWay() && !useRunSpeed; }
  bool IsRunning() const { return IsUnderWay() && useRunSpeed; }
  bool IsWaiting() const;
  bool NeedAssistance() const { return false; }

  // --- Following its owner
  void Setup(Ref<Customer> owner, Ref<WaitingStation> waitingStation);
  void SetSpeed(float speed);
  void OnCustomerArrivedAtWaitingArea();
  void OnCustomerEndDrag(Ref<Station> station);
  // Unless forced, ignored while it is on its way to do something.
  void SetTargetPosition(Vec3 point, Action onReached, bool forcedSet = false);
  void SetTargetPosition(Ref<Station> station, Action onReached, bool forcedSet = false);
  // Walks to the side of its owner's waiting seat.
  void WaitBeside(Ref<WaitingStation> seat);
  void SetTargetCashRegister(Ref<CustomerStation> cashRegister);
  void SetTargetActionSpot(Vec3 actionSpot, Action onReachAction);
  void SetTargetExit(Vec3 exitPos);
  void Despawn();
  void PauseGame(bool paused);

  // --- Mischief
  // Looks for a station to go to; false when there is none. Only the first call with isInit counts.
  bool SetRoamerTarget(bool isInit);
  void SetPetSolved(bool solvedByPlayer);
  void SetToddlerSolved(bool solvedByPlayer);
  void PlaySolvingSFX() const;
  // A duration of 0 stands for its kind's usual one.
  void SetRoaming(float duration);
  void SetAlwaysRoaming();

  void OnPointerClick(PointerEvent& event) override {}

 protected:
  void OnUpdate() override;

 private:
  bool IsUnderWay() const;
  bool IsLeaving() const { return IsMovingToCashRegister || IsMovingToActionSpot || IsMovingToExit; }
  void UpdateAnimator();
  void UpdateRoaming();
  void SetRoamingDestination();
  void SetDelayedAction(float delay, Action action);
  void ClearDelayedAction() { delayedAction = nullptr; }
  void SetRun(bool run);
  void SetAnimation(std::string_view trigger);
  void Stop();
  void StopAt(const Ref<SceneObject>& standPoint);
  void Face(Vec3 point);
  void StopMischief();
  // The point, or the station itself when it has none.
  static Ref<SceneObject> StandPoint(const Ref<Station>& station, const Ref<SceneObject>& point);

  bool TryHelpItself();
  void FeedItself(const Ref<ItemDispenserStation>& dispenser);
  void FetchBalloon(const Ref<ItemDispenserStation>& dispenser);
  std::vector<Ref<Station>> GetPetAvailableStations() const;
  std::vector<Ref<Station>> GetAvailableToddlerStations() const;
  Task<> NoticeTarget(Ref<Station> station);
  Task<> SetPetTarget(Ref<Station> station);
  Task<> SetToddlerTarget(Ref<Station> station);
  void OccupyStation(const Ref<Station>& station);
  void DistractCustomerAt(const Ref<Station>& station);
  void EndInteraction();
  Ref<ToddlerBalloon> Balloon() const;
  void HoldBalloon(bool hold);

  Ref<CustomerCompanionInfo> customerCompanionInfo;
  OptionalRef<Animator> companionAnimator;
  OptionalRef<SceneObject> rootInteractionParticle;
  OptionalRef<SceneObject> rootAccessory;  // The toddler's balloon.
  OptionalRef<BoxCollider> companionCollider;
  OptionalRef<NavMeshAgent> navMeshAgent;
  OptionalRef<Customer> customer;
  OptionalRef<Station> stationRoamerTarget;
  FIELDS(customerCompanionInfo, companionAnimator, rootInteractionParticle, rootAccessory, companionCollider,
         navMeshAgent, customer, stationRoamerTarget)

  CustomerCompanionType companionType{};
  int32_t customerId = 0;
  AgentPause agentPause;
  bool useRunSpeed = false;
  Vec3 currTargetPosition{0};
  Action onTargetPositionReached;

  // These times are on the level's clock.
  bool isRoamerInitialized = false;
  bool isRoaming = false;
  bool isAlwaysRoaming = false;
  float roamingEndTime = 0;
  float currRoamWaitTime = 0;
  Action delayedAction;
  float delayedActionTime = 0;
};
