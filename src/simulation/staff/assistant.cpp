/*
 * Moves a staff member, the player included, through a queue of station actions. The front of
 * actionQueue is the action in hand: SetOutFor starts the walk, OnUpdate handles the arrival, and
 * UpdateActionQueue waits out the delay and the stay before ClearStationAction drops it and sets
 * out for the next. The flags isCurrentActionReported and hasAttemptedCurrentAction describe that
 * front action, so they must be brought up to date whenever it changes. Signals sent through F
 * announce each queued station action and its completion, and these have to stay in balance.
 */
#include "simulation/staff/assistant.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "presentation/staff/player_animation.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_info.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/dirt_cleaner_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_type.h"

REGISTER_CLASS(Assistant, Component);

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kTurnSmoothTime = 0.03f;

float YawOf(Quat rotation) { return ToEuler(rotation).y; }

void ShowBoost(const PlayerAnimation& rig, bool shown) {
  if (rig.comboSpeedBoostEffectRoot) rig.comboSpeedBoostEffectRoot->SetActive(shown);
}

// Its customer has come to want something that this action does not bring.
bool IsPointless(const PlayerAction& action) {
  const auto seat = action.station.As<SeatStation>();
  // An action stays if its station is no seat, or if the seat asks for nothing or for WakeUp.
  // Otherwise it stays only while the item it was queued with is in the inventory.
  if (!seat || seat->RequestedItem() == ItemType::None || seat->RequestedItem() == ItemType::WakeUp) return false;
  return !G::inventoryService->ContainsItem(action.requiredItem);
}

}  // namespace

// Without a station the target is the spot where the assistant stands, so the walk is over as soon
// as it begins.
Vec3 PlayerAction::StationTargetPosition() const {
  if (!station) return assistant->Owner()->Position();
  return assistant->IsPlayer ? station->GetInteractionPosition(assistant)
                             : station->AssistantInteractionPosition()->Position();
}

Ref<Assistant> Assistant::SpawnAt(Ref<SceneObject> spot) const {
  return Clone(Owner(), spot->Position(), spot->Rotation(), G::sceneLoader->locationObject)->GetComponent<Assistant>();
}

// Looked up by name at each call, and callers read the result straight away, so assistantName has
// to name a record in the database.
Ref<IAssistantInfo> Assistant::Info() const { return G::dbService->GetAssistantByName(assistantName); }

bool Assistant::CanAttend(StationType type) const { return Info()->CanAttend(type); }

void Assistant::OnStart() {
  const auto hired = G::levelDataService->GetAssistantInfos(G::levelDataStorage->LevelInfo);
  const bool isHired = std::ranges::any_of(hired, [this](const auto& kind) { return kind->Name() == assistantName; });
  // Checked before registration, so an assistant whom the level has not hired never enters the
  // factory's list. The player and the cleaner need no hiring.
  if (!IsPlayer && !IsDirtCleaner && !isHired) return Destroy(Owner());
  Owner()->SetLocalScale(Vec3(1));
  G::assistantFactory->RegisterAssistant(this);
  // The base of every boost: at speed 4 a multiplier of 1.5 gives 6, and the end of the boost puts
  // 4 back.
  speedBeforeComboBoost = navMeshAgent->speed;
}

void Assistant::OnDestroyed() {
  actionQueue.clear();
  // The factory may already be gone when the level is torn down.
  if (G::assistantFactory) G::assistantFactory->DeregisterAssistant(this);
}

void Assistant::OnUpdate() {
  if (LevelConditions::IsPaused()) return;
  if (gameEnded) return SmoothRotateToAngle(SOUTH_FACING_ANGLE);
  // Comes before the shrug check, so a boost goes on running out during a shrug, but not while the
  // level is paused.
  UpdateComboBoost();
  if (IsShrugging()) {
    SmoothRotateToAngle(SOUTH_FACING_ANGLE);
    shrugTimer -= Frame::DeltaTime();
    return;
  }
  if (hasAttemptedCurrentAction) return ClearStationAction();
  // A cleaner on the way home is let through before arriving; UpdateActionQueue checks the
  // distance again for itself.
  if (!IsAtDestination() && !IsHeadingHome()) return;

  if (currentStation && IsAttending) FaceWork();
  if (actionQueue.empty()) return Idle();
  // Arrive is asked only until the assistant attends; later frames pass as Unassigned. EndsFrame
  // leaves the queue untouched until the next update.
  const Arrival arrival = !IsAttending && stationTarget ? Arrive() : Arrival::Unassigned;
  if (arrival != Arrival::EndsFrame) UpdateActionQueue(arrival == Arrival::Assigned);
}

void Assistant::Idle() {
  IsMoving = false;
  const auto station = currentStation.As<CustomerStation>();
  if (!station || !station->IsRegister()) {
    if (!IsAttending) SmoothRotateToAngle(SOUTH_FACING_ANGLE);
    return;
  }
  // A player left idle at an unstaffed register with a line takes it up again unasked, unless a
  // forced stop has just called them off. QueueAction clears that flag, so it has to be read
  // first.
  if (!IsPlayer || IsForcedStop || station->Assistant || !station->HasLineWaiting()) return;
  QueueAction(station, ItemType::None, false);
  UpdateActionQueue(true);
  station->AssistantArrived(this, false);
}

// --- The queue

void Assistant::QueueAction(Ref<Station> newStationTarget, ItemType requiredItem, bool isSolvingCustomerCompanion) {
  const PlayerAction action{this, newStationTarget, requiredItem, isSolvingCustomerCompanion};
  const auto equal = std::ranges::count(actionQueue, action);
  const auto counter = newStationTarget.As<ItemStation>();
  // Equal actions are limited. A counter with 3 finished items takes up to 3 of them, and a fourth
  // is refused. Elsewhere the first is always taken, a second only if the factory says that the
  // station will get its item, and a third never.
  const bool hasRoom = counter && equal < counter->ItemsProduced;
  const bool isBlocked = equal > 1 || (equal == 1 && !G::assistantFactory->WillDeliverItem(newStationTarget));
  if (!hasRoom && isBlocked) return;

  actionQueue.push_back(action);
  IsForcedStop = false;
  if (newStationTarget) F::AssistantActionStarted(this, newStationTarget);
  // A size of 1 means that nothing else was in hand. Otherwise the action waits until
  // SetNextAction reaches it.
  if (actionQueue.size() == 1) SetOutFor(action);
}

void Assistant::UpdateActionQueue(bool wasAssigned) {
  if (actionQueue.empty() || !IsAtDestination()) return;
  ReportCurrentAction();
  IsMoving = false;
  // The delay runs only at the destination. With an ActionDelay of 0.5 and frames of 0.25, two
  // updates fill the timer and the third asks MustStay.
  if (IsWaitingOutDelay()) {
    actionDelayTimer += Frame::DeltaTime();
  } else if (!MustStay(actionQueue.front().station, wasAssigned)) {
    ClearStationAction();
  }
}

void Assistant::SetNextAction() {
  while (!actionQueue.empty() && IsPointless(actionQueue.front())) DropFirstAction();
  if (!actionQueue.empty()) return SetOutFor(actionQueue.front());
  // Gives up the target but leaves currentStation, by which Idle can tell that the player still
  // stands at a register.
  StationReset(nullptr);
  actionDelayTimer = 0;
}

void Assistant::ClearStationAction() {
  if (!actionQueue.empty()) DropFirstAction();
  hasAttemptedCurrentAction = false;
  SetNextAction();
}

// The queue must not be empty. The report reads the front action and so precedes the erase; the
// flag is then cleared for the action that moves up.
void Assistant::DropFirstAction() {
  ReportCurrentAction();
  actionQueue.erase(actionQueue.begin());
  isCurrentActionReported = false;
}

// Each report takes one marker away, so an action makes exactly one: on arrival, or else when it is dropped.
void Assistant::ReportCurrentAction() {
  if (!std::exchange(isCurrentActionReported, true) && actionQueue.front().station) F::AssistantActionCompleted(this);
}

void Assistant::ClearActionQueue(bool forceStop) {
  // Cleared before the early return, so a call that has nothing to cancel leaves no forced stop
  // behind.
  IsForcedStop = false;
  if (!Info()->CanCancelQueue() || actionQueue.empty()) return;
  // A copy, because the resize below may remove the original, and its station is still needed.
  const PlayerAction current = actionQueue.front();
  // From a queue of four, an unforced call keeps the first action. A forced one keeps it only if
  // the assistant is already attending, and otherwise empties the queue.
  const bool keepsCurrent = !forceStop || IsAttending;
  actionQueue.resize(keepsCurrent ? 1 : 0);
  isCurrentActionReported = keepsCurrent;  // The markers have gone already.
  if (const auto station = current.station.As<CustomerStation>(); station && keepsCurrent) station->InUse = false;
  if (!current.isSolvingCustomerCompanion) SetNextAction();
  hasAttemptedCurrentAction = false;
  IsForcedStop = forceStop;
}

bool Assistant::CheckQueueForItemPickup(ItemType item) const {
  return std::ranges::any_of(actionQueue, [item](const PlayerAction& action) {
    const auto counter = action.station.As<ItemStation>();
    return counter && counter->ProducesItem(item);
  });
}

bool Assistant::CheckQueueForItemDelivery(Ref<Station> station, ItemType item) const {
  return std::ranges::any_of(actionQueue, [&](const PlayerAction& action) {
    return action.station == station && action.requiredItem == item;
  });
}

bool Assistant::CheckQueueForStation(Ref<Station> station) const {
  return std::ranges::count(actionQueue, station, &PlayerAction::station) > 0;
}

bool Assistant::IsWaitingOutDelay() const { return actionDelayTimer < Info()->ActionDelay(); }

// --- Walking

bool Assistant::IsAtDestination() const {
  return glm::distance(Owner()->Position(), navMeshAgent->Destination()) < kArrivalDistance;
}

bool Assistant::IsHeadingHome() const { return IsDirtCleaner && stationTarget && stationTarget == dirtCleanerStation; }

void Assistant::SetOutFor(PlayerAction action) { SetTargetPosition(action.StationTargetPosition(), action.station); }

// The seat to leave is found through stationTarget, so it is released before the new target is
// stored.
void Assistant::StationReset(Ref<Station> newStationTarget) {
  // Only its own place is given up: a colleague may be at work there.
  if (const auto seat = stationTarget.As<SeatStation>(); seat && seat->Assistant == this)
    seat->AssistantArrived(nullptr, true);
  F::AssistantTargetPointReset();
  IsAttending = false;
  stationTarget = newStationTarget;
  if (newStationTarget) currentStation = newStationTarget;
}

void Assistant::SetTargetPosition(Vec3 position, Ref<Station> newStationTarget) {
  // Has to come first: it sends the signal that resets the target point, and it clears the old
  // target.
  StationReset(newStationTarget);
  F::AssistantTargetPointSet(position);
  navMeshAgent->SetDestination(position);
  IsMoving = true;
}

// Making its own place the destination ends the walk; the queue and stationTarget stay as they
// are.
void Assistant::ResetTargetPosition() { navMeshAgent->SetDestination(Owner()->Position()); }

void Assistant::TriggerComboBoost(float duration, float speedMultiplier) {
  // The longer time wins, but the newest multiplier applies: with 3 seconds left, a boost of 2
  // seconds keeps the 3 and changes the speed. The speed is taken from the base, so boosts do not
  // multiply.
  comboBoostTimer = std::max(comboBoostTimer, duration);
  ShowBoost(*playerAnimation, true);
  navMeshAgent->speed = speedBeforeComboBoost * speedMultiplier;
}

void Assistant::UpdateComboBoost() {
  if (comboBoostTimer <= 0) return;
  comboBoostTimer = std::max(0.0f, comboBoostTimer - Frame::DeltaTime());
  // Passed only on the update that brings the timer to zero, so the effect and the speed are put
  // back once.
  if (comboBoostTimer > 0) return;
  ShowBoost(*playerAnimation, false);
  navMeshAgent->speed = speedBeforeComboBoost;
}

void Assistant::FaceWork() {
  const auto distractor = currentStation->CustomerCompanionDistractor;
  if (distractor && distractor->IsToddler()) {
    const Vec3 way = distractor->Owner()->Position() - Owner()->Position();
    // With x before z the yaw is 0 along +z and 90 along +x: a toddler straight along +x gives 90
    // degrees.
    return SmoothRotateToAngle(glm::degrees(std::atan2(way.x, way.z)));
  }
  SmoothRotateToAngle(YawOf(currentStation->AssistantInteractionPosition()->Rotation()));
}

void Assistant::SmoothRotateToAngle(float angle) {
  constexpr float kSameRotation = 0.999999f;
  // A quaternion and its negative are the same rotation, hence the absolute value.
  if (std::abs(glm::dot(Owner()->Rotation(), FromEuler({0, angle, 0}))) > kSameRotation) return;
  const float yaw = YawOf(Owner()->Rotation());
  float velocity = 0;
  // The remainder picks the shorter way round: from 350 to 10 the difference of -340 becomes 20,
  // so the turn aims at 370 and does not swing back through 340 degrees.
  const float turned =
      SmoothDamp(yaw, yaw + std::remainder(angle - yaw, 360.0f), velocity, kTurnSmoothTime, Frame::DeltaTime());
  Owner()->SetRotation(FromEuler({0, turned, 0}));
}

// OnUpdate holds the queue while the timer runs; after that the flag makes it drop the front
// action and go on to the next.
void Assistant::Shrug() {
  shrugTimer = Info()->ShrugDuration();
  hasAttemptedCurrentAction = true;
  IsMoving = false;
}

void Assistant::FailedToRequestItem(ItemType type, bool shrug) {
  F::ItemRequestFailed(type);
  if (shrug) Shrug();
}

void Assistant::PauseGame(bool paused) {
  navMeshAgent->isStopped = paused;
  playerAnimation->PauseGame(paused);
}

void Assistant::OnGameEnded(bool levelPassed) {
  playerAnimation->OnGameEnded(levelPassed);
  gameEnded = true;
}

// --- Cleaning

void Assistant::TryAssignDirtyStation(Ref<Station> station) {
  if (!station->StationNeedsCleanUp()) return;
  QueueAction(station, ItemType::None, false);
  // QueueAction has put the station behind the trip home, so dropping the front turns home,
  // station into station alone and the cleaner changes course at once.
  if (IsHeadingHome()) ClearStationAction();
}

void Assistant::FinishedCleaning(Ref<Station> station) {
  Detach(TryShowParticleStationCleaned(station->Owner()));
  if (!IsDirtCleaner) return;
  IsAttending = false;
  currentStation = nullptr;
  // Home goes to the back of the queue, behind the stations that already wait for cleaning.
  QueueAction(dirtCleanerStation, ItemType::None, false);
}

// FinishedCleaning runs this detached, so the cleaner moves on while the effect still plays.
Task<> Assistant::TryShowParticleStationCleaned(Ref<SceneObject> target) {
  if (!HasStationCleanedParticle || !stationCleanedParticle) co_return;
  const auto effect = Clone<ParticleSystem>(stationCleanedParticle, target);
  effect->Play();
  co_await Until([effect] { return !effect || !effect->IsRunning(); });
  Destroy(effect->Owner());
}
