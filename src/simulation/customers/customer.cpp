/*
 * Takes one customer through a visit: to a waiting seat, on to the requested stations, to the
 * register queue and out of the door, sometimes by way of the stage. Flags such as
 * IsMovingToWaitingArea, IsMovingToRegisterQueue and IsMovingToExit hold the phase, and OnUpdate
 * runs its steps over them in a fixed order. The figure is moved by the NavMeshAgent while that is
 * enabled and by Glide while it is not, so a change of phase has to switch the agent as well as
 * the flags. SetUp must come before OnStart, which sends the agent to the position chosen there.
 */
#include "simulation/customers/customer.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/customers/customer_animation.h"
#include "presentation/customers/customer_appearance.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_global_settings.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/location_markers.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/status_effect.h"
#include "simulation/stations/waiting_station.h"

REGISTER_CLASS(Customer, Component);

namespace {

constexpr float kSatisfiedActionSeconds = 1.5f;
constexpr float kVipPerformanceSeconds = 2.5f;
// Multiplies timeCount to give the turning fraction, so the full turn is reached at the latest
// when timeCount is 0.2 seconds.
constexpr float kDraggedTurnSpeed = 5;

Vec3 ExitPosition() { return G::customerFactory->CustomerExit->Owner()->Position(); }

Vec3 RandomSpotOnStage() {
  // The spot lies in a square, not a circle: with a radius of 2 a corner is about 2.8 from the
  // centre.
  const Ref<VIPStage> stage = G::customerFactory->VipStage;
  const float x = Random::Range(-stage->radius, stage->radius);
  const float z = Random::Range(-stage->radius, stage->radius);
  return stage->Owner()->Position() + Vec3(x, 0, z);
}

// Says nothing of IsOccupied: a customer asks this about the seat it has itself reserved.
bool IsReady(const WaitingStation& seat) { return !seat.StationNeedsCleanUp() && !seat.IsOccupiedByPet(); }

void TurnTowards(SceneObject& figure, const Ref<SceneObject>& model, float fraction) {
  // Turns from the current rotation, not from a remembered start, so repeated calls close in on
  // the goal. The clamp keeps a fraction that grows with time from turning past it.
  figure.SetRotation(glm::slerp(figure.Rotation(), model->Rotation(), Clamp01(fraction)));
}

}  // namespace

// --- Coming in

void Customer::OnCreated() { customerCollider = GetComponent<BoxCollider>(); }

void Customer::SetUp(int id, int dbId, Ref<::WaitingStation> waitingStation, std::vector<CustomerTask> customerTasks) {
  CustomerId = id;
  DBId = dbId;
  WaitingStation = waitingStation;
  tasks = std::move(customerTasks);
  SetCurrentTaskConfig();
  UpdateTaskItems();
  RequestedItem = CheckForRequestedItem();
  // This is the spot beside the seat. SitDown later replaces it with the position on the seat
  // itself.
  targetPosition = waitingStation->CustomerInteractionPosition()->Position();
}

void Customer::SetupCompanion(Ref<::WaitingStation> waitingStation) {
  const CustomerCompanionType type = customerInfo->CompanionType();
  // The companion then stays null, and the later steps test for that.
  if (type == CustomerCompanionType::None) return;
  const auto prefab = G::asset->GetOriginalPrefab(AssetPrefabType::CustomerCompanion,
                                                  fmt::format("customerCompanion_{}", type), "prefab");
  companion = Clone(prefab, Owner()->Position(), Owner()->Rotation(), G::sceneLoader->locationObject)
                  ->GetComponent<CustomerCompanion>();
  companion->Setup(this, waitingStation);
}

void Customer::OnStart() {
  PreparePatience();
  NavMeshAgent()->SetDestination(targetPosition);
  G::customerStatusManager->AddInEffectStatus(this, customerInfo->CustomerStatusObjects());
  if (companion) companion->SetSpeed(NavMeshAgent()->speed);
  // Tells OnDestroyed that the visit really began; a customer destroyed before this point skips
  // most of the clean-up there.
  hasEntered = true;
}

void Customer::OnDestroyed() {
  // One that goes any other way than out of the door, with its room or otherwise, must not stay listed as in the spa.
  if (G::customerFactory) G::customerFactory->Forget(this);
  if (!hasEntered) return;
  Ref<Customer>& latestLike = G::gameState->TutorialState.LatestLike;
  // Otherwise the tutorial would go on pointing at a customer that is gone.
  if (latestLike == this) latestLike = nullptr;

  if (!companion || G::levelProgress->LevelState != LevelState::Done) return;
  const bool timed = G::levelDataService->GetLevelTimeLimit(G::levelDataStorage->LevelInfo) > 0;
  // Reached only when the level is done. The companion then goes if the level was lost or had a
  // time limit; after a passed level without one it stays.
  if (!G::levelProgress->LevelPassed || timed) companion->Despawn();
}

// --- Where it is

Ref<ICustomerInfo> Customer::CustomerInfo() const { return G::dbService->GetCustomerInfoByName(CustomerInfoName); }

// The leading colons are needed because the method's name hides the class of the same name.
Ref<NavMeshAgent> Customer::NavMeshAgent() const { return GetComponent<::NavMeshAgent>(); }

bool Customer::IsVip() const { return G::customerStatusManager->IsVipCustomer(CustomerId); }

// A dragged customer does not count as served, even while it still holds a station in use.
bool Customer::IsReceivingService() const { return !IsBeingDragged && occupiedStation && occupiedStation->InUse; }

bool Customer::IsMoving() const {
  const auto agent = NavMeshAgent();
  // With the agent off the answer is false, even if Glide is moving the figure.
  return agent && agent->Enabled() && !HasArrived();
}

bool Customer::HasArrived(float distance) const {
  // Measured to the agent's destination, not to targetPosition, since the walks to the register
  // and the exit set only the former. Height is ignored: a rest of (3, 5, 4) counts as a distance
  // of 5.
  const Vec3 rest = NavMeshAgent()->Destination() - Owner()->Position();
  return std::hypot(rest.x, rest.z) < distance;
}

bool Customer::IsAbove(Vec3 point) const { return IsNearOnGround(Owner()->Position(), point, MIN_DISTANCE_TO_STATION); }

bool Customer::IsSolvingToddler() const {
  const Ref<Station> station = occupiedStation ? Ref<Station>(occupiedStation) : Ref<Station>(WaitingStation);
  return IsDistractedByToddler && station && station->AssistProgress > 0;
}

Ref<CustomerStation> Customer::CachedOccupiedStation() const {
  if (occupiedStation) return occupiedStation;
  // A customer on its way to the register or the door has finished with its last station. Before
  // that, lastStationAt bridges the time in which no station is occupied.
  if (IsMovingToRegisterQueue || InRegisterQueue || IsMovingToExit) return nullptr;
  return lastStationAt;
}

Ref<SeatStation> Customer::CurrentSeat() const {
  if (IsAtWaitingArea()) return WaitingStation;
  return occupiedStation;
}

void Customer::SetOccupiedStation(Ref<CustomerStation> station) {
  occupiedStation = station;
  // Clearing the station with null keeps the last stand-up position.
  if (station) standUpPosition = station->CustomerStandUpPosition;
}

void Customer::SetTargetPosition(Vec3 position) {
  // Glide follows this field and the agent its own destination, so both are set and the figure
  // heads for the same place whichever moves it.
  targetPosition = position;
  NavMeshAgent()->SetDestination(position);
}

// --- Each frame

void Customer::OnUpdate() {
  // These three steps run even in a pause, so a drag that the pause has just ended can still glide
  // to its place. TrackPause comes first because it refreshes wasPaused, which is tested right
  // after them.
  TrackPause();
  SettleAfterDrop();
  Glide();
  if (wasPaused) return;
  // A frozen customer only loses patience. One that is thinking, leaving or waiting to be moved
  // from its station goes through the normal steps.
  if (IsFreezing && !IsWaitingToBeMovedFromStation && !IsThinking && !IsMovingToExit) {
    DecayCustomerPatience();
    return;
  }

  TimeSinceLastRequest += Frame::DeltaTime();
  UpdateDecision();
  // False means that the customer stands beside a seat it cannot use, and the rest of the frame is
  // skipped.
  if (!UpdateWaitingAreaArrival()) return;
  UpdatePatience();
  if (!IsAlive()) return;
  UpdateTurning();
  // The flag marks the walk to the assigned queue spot and is cleared on arrival, so the customer
  // is added once. UpdateStandingUp sets it further down, so the first test comes a frame later,
  // after the spot was assigned.
  if (InRegisterQueue && HasArrived(RegisterCheckOutBuffer)) {
    InRegisterQueue = false;
    G::customerRegisterQueue->AddToQueue(this);
  }
  UpdateStandingUp();
  UpdateSatisfiedAction();
  UpdateLeaving();
}

void Customer::TrackPause() {
  const bool paused = LevelConditions::IsPaused();
  // The exchange stores the new state and yields the old one, so the drag is ended only in the
  // frame in which the pause begins, not in each paused frame.
  if (std::exchange(wasPaused, paused) != paused && paused) EndDrag();
}

void Customer::SettleAfterDrop() {
  if (IsBeingDragged || glm::distance(Owner()->Position(), targetPosition) >= MIN_DISTANCE_TO_STATION) return;
  isBeingDropped = false;
  // Carries out an exit that TryMoveTowardsExit had put off. The flag is cleared before the call,
  // so the exit starts once.
  if (std::exchange(waitUntilDropped, false)) MoveTowardsExit(exitTarget);
}

void Customer::Glide() {
  // An enabled agent moves the figure itself, and a figure snapped to a station must stay where it
  // is; moving it here too would work against both.
  if (NavMeshAgent()->Enabled() || IsPreAttachedToStation) return;
  const CustomerGlobalSettings& settings = *G::customerGlobalSettings;
  Vec3 target = targetPosition;
  // Pulls a dragged figure towards the camera: with a forward of (0, 0, 1) and a distance of 2,
  // its target lies 2 lower in z.
  if (IsBeingDragged) target -= G::mainCamera->Owner()->Forward() * settings.cameraDragDistance;
  const bool sitting = IsAtWaitingArea() && !IsBeingDragged && !isBeingDropped;
  const float smoothTime = sitting ? settings.sitSmoothTime : settings.smoothTime;
  // The velocity is kept between frames, which lets the movement speed up and slow down smoothly.
  Owner()->SetPosition(SmoothDamp(Owner()->Position(), target, velocity, smoothTime, Frame::DeltaTime()));
}

void Customer::UpdatePatience() {
  const bool walking = IsMovingToRegisterQueue || IsMovingToExit || IsMovingToWaitingArea;
  // Switches patience back on when the customer is neither walking, thinking nor being served.
  if (!PatienceIsActive && !IsReceivingService() && !IsThinking && !walking) SetPatienceActive(true);

  const TutorialState& tutorial = G::gameState->TutorialState;
  // The tutorial stops only the loss of patience; the switch above has already been set.
  if (tutorial.ShowingFloatingFinger || tutorial.FreezePatience) return;
  if (PatienceIsActive && HasDecidedAction()) DecayCustomerPatience();
}

void Customer::UpdateTurning() {
  if (IsAtWaitingArea()) {
    if (!IsPreAttachedToStation) TurnTowards(*Owner(), WaitingStation->CustomerPosition(), timeCount);
    if (LevelConditions::Time() >= requestStartTime) PatienceIsActive = true;
  }

  Ref<CustomerStation> wanted;
  if (IsBeingDragged && !availableRequestedStations.empty()) {
    wanted = G::stationFactory->GetStationFromType(availableRequestedStations.front()).As<CustomerStation>();
  }
  // Snapped to a seat, it has that seat's rotation already, which may differ from that of the first of its type.
  if (wanted && !IsPreAttachedToStation)
    TurnTowards(*Owner(), wanted->CustomerPosition(), kDraggedTurnSpeed * timeCount);
  // Time is added only while there is something to turn to, and after the turn, so this frame used
  // the value from before.
  if (wanted || IsAtWaitingArea()) timeCount += Frame::DeltaTime();
}

// --- The waiting area

bool Customer::UpdateWaitingAreaArrival() {
  if (!IsMovingToWaitingArea && !IsWaitingWaitingAreaToBeCleaned) return true;

  if (IsWaitingWaitingAreaToBeCleaned) {
    if (!IsReady(*WaitingStation)) {
      // Patience has to fall here, because the false below makes OnUpdate return before
      // UpdatePatience.
      DecayCustomerPatience();
      return false;
    }
    customerCollider->SetEnabled(true);
    SetTargetPosition(WaitingStation->CustomerInteractionPosition()->Position());
    // IsMovingToWaitingArea was never cleared while waiting, so the arrival test below applies
    // again as the customer walks up to the seat.
    IsWaitingWaitingAreaToBeCleaned = false;
    F::CustomerWaitingStateChanged(this, false, "");
  }

  if (!HasArrived()) return true;
  if (IsReady(*WaitingStation)) {
    SitDown();
    return true;
  }
  // Another usable seat is tried first, and only without one does the customer wait here. Either
  // way it is not seated yet, so the frame ends.
  if (!CheckAndResetWaitingStation()) WaitBesideSeat();
  return false;
}

void Customer::SitDown() {
  // Also remembered as the place to which MoveToCashRegister puts the figure back before it walks
  // off.
  initialSelectionPosition = targetPosition = WaitingStation->CustomerPosition()->Position();
  // With the agent off, Glide takes over and slides the figure from beside the seat onto it.
  NavMeshAgent()->SetEnabled(false);
  IsMovingToWaitingArea = false;
  TriggerThinking();
  if (companion) companion->OnCustomerArrivedAtWaitingArea();
  Detach(WaitingStation->AssignCustomer(this, requestStartTime));
}

void Customer::WaitBesideSeat() {
  // The collider stays off until UpdateWaitingAreaArrival finds the seat ready.
  customerCollider->SetEnabled(false);
  IsWaitingWaitingAreaToBeCleaned = true;
  // Dirt takes precedence: a seat that is both dirty and taken by a pet shows the cleaning icon.
  F::CustomerWaitingStateChanged(this, true, WaitingStation->StationNeedsCleanUp() ? "icon_cleaning" : "icon_pet");
  G::audioPlayer->PlayClip(AudioType::customerstatus_station_dirty);
}

bool Customer::CheckAndResetWaitingStation() {
  const Ref<::WaitingStation> seat = G::stationFactory->TryGetAvailableWaitingStation();
  if (!seat) return false;
  // Swapping for another unusable seat would send it back and forth for ever.
  if (!IsReady(*seat)) {
    // A seat turned down is marked free again, so that somebody else can get it.
    seat->IsOccupied = false;
    return false;
  }

  // The old seat is freed before the field is overwritten, as nothing would lead back to it
  // afterwards.
  WaitingStation->IsOccupied = false;
  WaitingStation = seat;
  SetTargetPosition(seat->CustomerInteractionPosition()->Position());
  if (companion) companion->WaitBeside(seat);
  return true;
}

void Customer::ReleaseWaitingSeat() {
  if (!WaitingStation) return;
  // Somebody who gives up before sitting down leaves nothing behind.
  if (IsAtWaitingArea()) G::customerStatusManager->ApplyCustomerStatusLeftEffectOnStations(WaitingStation, CustomerId);
  // The field is already null when UnassignCustomer runs, and a second release returns at the test
  // above.
  std::exchange(WaitingStation, nullptr)->UnassignCustomer();
}

void Customer::ReleaseToddler() {
  const Ref<Station> station = WaitingStation ? Ref<Station>(WaitingStation) : Ref<Station>(CachedOccupiedStation());
  const Ref<CustomerCompanion> distractor = station ? station->CustomerCompanionDistractor : nullptr;
  // Only a toddler is reset; a pet at the station is left alone.
  if (distractor && distractor->IsToddler()) distractor->SetToddlerSolved(false);
}

// --- To the register

void Customer::MoveToCashRegister(Ref<SceneObject> standUp, Ref<Station> prevStation) {
  if (!standUp) return;
  standUpPosition = standUp;
  F::ReparentCustomer(CustomerId, nullptr);
  // The register is added once, even if it is among the requested stations already.
  if (!std::ranges::count(availableRequestedStations, StationType::CashRegister)) {
    AddRequestedStation(StationType::CashRegister);
  }
  F::AvailableRequestedStationsUpdated(this, StationType::CashRegister);

  // The figure is placed before the agent is switched on, so the walk starts here and not wherever
  // a drag had left it.
  Owner()->SetPosition(initialSelectionPosition);
  isBeingDropped = false;
  NavMeshAgent()->SetEnabled(true);
  NavMeshAgent()->SetDestination(standUp->Position());
  ReleaseToddler();
  IsMovingToRegisterQueue = true;
  // Lets UpdateStandingUp act again, which waits for the arrival at the stand-up position and then
  // asks for a queue spot.
  HasStoodUp = false;

  if (prevStation) G::customerStatusManager->ApplyCustomerStatusLeftEffectOnStations(prevStation, CustomerId);
  if (currentPatience > 0) {
    G::customerStatusManager->TryRemoveInEffectStatus(this, CustomerStatusEffectSource::LastTask);
    customerAppearance->ShowCompletedParticles();
  }
}

void Customer::UpdateStandingUp() {
  if (HasStoodUp) return;
  // Done once per exit, since HasStoodUp blocks the next frame. The destination is chosen again
  // here, with the stage before the door.
  if (IsMovingToExit) {
    HasStoodUp = true;
    IsAnimatingSitAction = false;
    NavMeshAgent()->SetDestination(IsMovingToActionSpot ? vipStagePosition : ExitPosition());
    return;
  }
  // During the satisfied action the agent is heading for another spot, and arriving there must not
  // count as having stood up.
  if (!IsMovingToRegisterQueue || IsMovingToActionSpot) return;

  // UpdatePatience does not switch patience on during this walk, so it is done here.
  SetPatienceActive(true);
  if (!HasArrived()) return;
  HasStoodUp = true;
  IsAnimatingSitAction = false;
  InRegisterQueue = true;
  G::customerRegisterQueue->AssignQueueSpot(this);
}

void Customer::SetSatisfiedAction() {
  if (!lastStationAt) return;
  customerAnimation->SetTrigger("CustomerStatusTransition");
  IsMovingToActionSpot = true;
  // Time runs only at the spot, in Perform, so the walk there does not shorten the action.
  TimeAtActionSpot = kSatisfiedActionSeconds;
  NavMeshAgent()->SetDestination(lastStationAt->CustomerStandUpPosition->Position());
}

void Customer::UpdateSatisfiedAction() {
  if (!IsMovingToRegisterQueue || !IsMovingToActionSpot) return;
  IsAnimatingAction = true;
  // The order matters: Perform counts down only once the customer is at the spot. When the time is
  // up, the lines below send it back to the stand-up position it was heading for.
  if (!IsAbove(lastStationAt->CustomerStandUpPosition->Position()) || Perform()) return;
  IsAnimatingAction = IsMovingToActionSpot = false;
  NavMeshAgent()->SetDestination(standUpPosition->Position());
}

bool Customer::Perform() {
  TimeAtActionSpot -= Frame::DeltaTime();
  SmoothRotateToAngle(*Owner(), SOUTH_FACING_ANGLE);
  return TimeAtActionSpot > 0;
}

// --- Leaving

void Customer::TryMoveTowardsExit(Ref<SceneObject> target) {
  // A figure still gliding to its place finishes that first; SettleAfterDrop then starts the exit
  // with the target kept here.
  if (isBeingDropped) {
    exitTarget = target;
    waitUntilDropped = true;
    return;
  }
  MoveTowardsExit(target);
  G::customerPresentationFactory->HideCustomerDragTooltip(Ref<Customer>(this));
}

void Customer::MoveTowardsExit(Ref<SceneObject> target) {
  // A second call would record the exit twice.
  if (IsMovingToExit) return;
  // Must come before the flag below and before the seat is released: it finds the toddler through
  // the waiting seat or the cached station, and the latter is null once IsMovingToExit is set.
  ReleaseToddler();
  IsMovingToExit = true;
  PatienceIsActive = HasStoodUp = InRegisterQueue = IsAnimatingAction = false;

  const bool isVip = IsVip();
  // A customer with a companion goes by the stage whatever its patience, and a VIP alone only with
  // patience left.
  IsMovingToActionSpot = companion || (isVip && currentPatience > 0);
  if (IsMovingToActionSpot) {
    // The time matters only without a companion; with one, UpdateLeaving waits for the companion
    // instead.
    TimeAtActionSpot = isVip ? kVipPerformanceSeconds : 0;
    vipStagePosition = RandomSpotOnStage();
  }
  NavMeshAgent()->SetEnabled(true);
  NavMeshAgent()->SetDestination(IsMovingToActionSpot ? vipStagePosition : target->Position());

  // The customer's number is passed on less one, so CustomerId 1 becomes 0.
  G::customerFactory->AddCustomerExited(currentPatience, CustomerId - 1, DBId);
  F::CustomerMovingToExit(this, currentPatience);
  ReleaseWaitingSeat();
  IsMovingToWaitingArea = false;
  // The waiting icon is taken down only if it was put up.
  if (std::exchange(IsWaitingWaitingAreaToBeCleaned, false)) F::CustomerWaitingStateChanged(this, false, "");
  if (IsMovingToRegisterQueue) LeaveRegisterQueue();
  F::CustomerPatienceStateChanged(this, false);
  if (currentPatience > 0)
    G::customerStatusManager->TryRemoveInEffectStatus(this, CustomerStatusEffectSource::CheckOut);
}

void Customer::LeaveRegisterQueue() {
  F::CustomerMovedFromRegisterQueue(this);
  IsMovingToRegisterQueue = false;
  // The stations are gone if this leaver has just lost the level.
  const auto cashRegister = G::stationFactory->GetCashRegisterStation();
  if (currentPatience == 0 && cashRegister) cashRegister->AssistingCashRegister();
}

void Customer::UpdateLeaving() {
  if (!IsMovingToExit) return;
  if (!IsMovingToActionSpot) {
    // At the door the status is removed and the event sent while the customer still exists, and
    // the owner is destroyed last.
    if (!IsAbove(ExitPosition())) return;
    G::customerStatusManager->TryRemoveInEffectStatus(this, CustomerStatusEffectSource::Exit);
    F::CustomerDespawned(this);
    Destroy(Owner());
    return;
  }

  if (!IsAbove(vipStagePosition)) return;
  // IsAnimatingAction keeps the performance from starting again in each frame spent on the stage.
  if (!IsAnimatingAction) StartPerformance();
  // The owner stays and faces its companion until that one sets off for the exit.
  if (companion && !companion->IsMovingToExit) {
    SmoothRotateToAngle(*Owner(), HeadingTowards(Owner()->Position(), companion->Owner()->Position()));
    return;
  }
  if (!companion && Perform()) return;

  NavMeshAgent()->SetDestination(ExitPosition());
  // With IsMovingToActionSpot cleared, the next frames take the branch for the door above.
  IsAnimatingAction = IsMovingToActionSpot = false;
  customerAppearance->ShowProps(false);
}

void Customer::StartPerformance() {
  IsAnimatingAction = true;
  customerAppearance->ShowProps(true);
  // Empty for a customer without such an effect, so the gift is read only inside this test.
  if (const auto gift = G::customerStatusManager->IsVipWithEffectOnExit(CustomerId)) {
    G::stationPresentationFactory->ShowVipBuffUi(this, *gift);
  }
  customerAppearance->ShowExpression(CustomerExpression::Happy);

  if (!companion) {
    G::audioPlayer->PlayClip(AudioType::customerstatus_vip_perform);
    return;
  }
  // The companion owns this callback, so it outlives it.
  companion->SetTargetActionSpot(vipStagePosition,
                                 [called = companion.Get()] { called->SetTargetExit(ExitPosition()); });
  G::audioPlayer->PlayClip(companion->IsToddler() ? AudioType::customerstatus_toddler_hehe
                                                  : AudioType::customerstatus_pet_owner_whistle);
}

// --- What is done to it

void Customer::SetMaterialProperty(const std::string& propertyName, float value) {
  if (faceRenderer) faceRenderer->properties.SetFloat(propertyName, value);
}

void Customer::ApplyStatusEffect(Ref<IStatusEffect> statusEffect) {
  // The cast yields null for any other effect, which then only raises the event.
  if (statusEffect.As<IFreezeDebuff>()) IsFreezing = true;
  F::CustomerStatusEffectChanged(this, statusEffect, true);
}

void Customer::RemoveStatusEffect(Ref<IStatusEffect> statusEffect) {
  if (statusEffect.As<IFreezeDebuff>()) IsFreezing = false;
  F::CustomerStatusEffectChanged(this, statusEffect, false);
}

void Customer::RemoveAllStatusEffects() {
  IsFreezing = false;
  // A null effect stands for all of them at once.
  F::CustomerStatusEffectChanged(this, nullptr, false);
}

void Customer::PauseGame(bool paused) {
  if (!IsAlive()) return;
  agentPause.Set(*NavMeshAgent(), paused);
  customerAppearance->OnGamePaused(paused);
  customerAnimation->GamePaused(paused);
}

void Customer::OnTimeReset(float oldTime, float newTime) {
  // Keeps the remaining wait when the clock jumps: with a reset from 100 to 20, a request due at
  // 103 moves to 23 and is still 3 seconds away. Times already past are left alone, and so is an
  // infinite one, which has no wait to keep.
  if (std::isfinite(requestStartTime) && requestStartTime >= oldTime) requestStartTime -= oldTime - newTime;
}
