/*
 * Moves a customer's companion through the visit: to the waiting seat, about the room, to the
 * register or an action spot, and out. Setup has to come first, because it fetches the agent that
 * the movement calls use and without which OnUpdate does nothing. A command stores a target,
 * perhaps with an arrival callback, or fills the single delayed-action slot; OnUpdate then polls
 * both, with delays measured on the level's clock. Pending callbacks protect a walk from unforced
 * targets, while the calls that end roaming force theirs through.
 */
#include "simulation/customers/customer_companion.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/content/asset.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/location_markers.h"
#include "simulation/customers/toddler_balloon.h"
#include "simulation/level/game_state.h"
#include "simulation/stations/bounds_object.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_dispenser_station.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/waiting_station.h"

REGISTER_CLASS(CustomerCompanionInfo, Asset);
REGISTER_CLASS(CustomerCompanion, Component);

namespace {

float EitherSign(float value) { return Random::Value() < 0.5f ? value : -value; }

// Rejection sampling: draws from the enclosing cube until the point falls inside the ball, which
// keeps points from crowding towards the corners. The ball fills about 52% of the cube, so two
// draws are usually enough.
Vec3 RandomPointInUnitBall() {
  Vec3 point;
  do {
    for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Range(-1.0f, 1.0f);
  } while (glm::length(point) > 1);
  return point;
}

}  // namespace

// --- What it is doing

bool CustomerCompanion::IsPet() const {
  return companionType == CustomerCompanionType::PetA || companionType == CustomerCompanionType::PetB;
}

Ref<Customer> CustomerCompanion::RoamerTargetCustomer() const {
  const auto seat = stationRoamerTarget.As<SeatStation>();
  return seat ? seat->Customer : nullptr;
}

// A disabled agent counts as standing still, whatever destination it last had, so Stop ends the
// walk at once.
bool CustomerCompanion::IsUnderWay() const {
  return navMeshAgent && navMeshAgent->Enabled() &&
         glm::distance(Owner()->Position(), navMeshAgent->Destination()) >= MIN_DISTANCE_TO_TARGET;
}

bool CustomerCompanion::IsWaiting() const {
  return !IsUnderWay() && !IsInteracting && !IsInteractingAuto && customer && customer->IsAtWaitingArea();
}

void CustomerCompanion::OnUpdate() {
  if (!navMeshAgent) return;
  UpdateAnimator();
  const auto isAt = [this](Vec3 point) { return IsNearOnGround(Owner()->Position(), point, MIN_DISTANCE_TO_TARGET); };
  // Leaving overrides the rest: once this flag is set, arrival callbacks, delayed actions and
  // roaming no longer run.
  if (IsMovingToExit) {
    if (isAt(currTargetPosition)) Despawn();
    return;
  }
  if (onTargetPositionReached && isAt(currTargetPosition)) {
    // The slot is emptied before the call, so the callback may set a new target with its own
    // callback. The callable lives on in the temporary while it runs, even when it calls Stop,
    // which clears the slot.
    std::exchange(onTargetPositionReached, nullptr)();
    return;
  }
  if (delayedAction && LevelConditions::Time() >= delayedActionTime) std::exchange(delayedAction, nullptr)();
  if (isRoaming) UpdateRoaming();
}

void CustomerCompanion::UpdateAnimator() {
  if (!companionAnimator) return;
  companionAnimator->SetBool("Walk", IsWalking());
  companionAnimator->SetBool("Run", IsRunning());
  companionAnimator->SetBool("Waiting", IsWaiting());
  companionAnimator->SetBool("Interact", IsInteracting);
  companionAnimator->SetBool("InteractAuto", IsInteractingAuto);
}

void CustomerCompanion::SetAnimation(std::string_view trigger) {
  if (companionAnimator) companionAnimator->SetTrigger(trigger);
}

// There is one slot, so a second call replaces an action that has not run yet. With a delay of 1
// set at time 30, it runs in the first update that reaches 31.
void CustomerCompanion::SetDelayedAction(float delay, Action action) {
  delayedAction = std::move(action);
  delayedActionTime = LevelConditions::Time() + delay;
}

void CustomerCompanion::PauseGame(bool paused) {
  if (navMeshAgent) agentPause.Set(*navMeshAgent, paused);
  if (companionAnimator) companionAnimator->SetEnabled(!paused);
}

void CustomerCompanion::PlaySolvingSFX() const {
  if (companionType == CustomerCompanionType::PetA) G::audioPlayer->PlayClip(AudioType::customerstatus_pet_barking);
  if (companionType == CustomerCompanionType::PetB) G::audioPlayer->PlayClip(AudioType::customerstatus_pet_meowing);
  if (IsToddler()) G::audioPlayer->PlayClip(AudioType::customerstatus_toddler_laughing);
}

// --- Moving

void CustomerCompanion::SetSpeed(float speed) { navMeshAgent->speed = speed; }

// Touches the agent only when the flag flips; a speed given directly to SetSpeed therefore stays
// until the next real change.
void CustomerCompanion::SetRun(bool run) {
  if (std::exchange(useRunSpeed, run) == run) return;
  SetSpeed(run ? customerCompanionInfo->runSpeed : customerCompanionInfo->walkSpeed);
}

// Unforced calls are dropped while an arrival callback is pending. A forced call discards that
// callback unrun, and a null onReached leaves the new walk open to being replaced.
void CustomerCompanion::SetTargetPosition(Vec3 point, Action onReached, bool forcedSet) {
  if (onTargetPositionReached && !forcedSet) return;
  currTargetPosition = point;
  onTargetPositionReached = std::move(onReached);
  navMeshAgent->SetEnabled(true);
  navMeshAgent->SetDestination(point);
}

void CustomerCompanion::SetTargetPosition(Ref<Station> station, Action onReached, bool forcedSet) {
  SetTargetPosition(StandPoint(station, station->CompanionStandPosition)->Position(), std::move(onReached), forcedSet);
}

// Falls back to the station's own object when it has no separate stand point.
Ref<SceneObject> CustomerCompanion::StandPoint(const Ref<Station>& station, const Ref<SceneObject>& point) {
  return point ? point : station->Owner();
}

void CustomerCompanion::Stop() {
  onTargetPositionReached = nullptr;
  navMeshAgent->SetEnabled(false);
}

void CustomerCompanion::StopAt(const Ref<SceneObject>& standPoint) {
  Stop();
  Owner()->SetRotation(standPoint->Rotation());
}

void CustomerCompanion::Face(Vec3 point) {
  Owner()->SetRotation(FromEuler({0, HeadingTowards(Owner()->Position(), point), 0}));
}

// --- With its owner

void CustomerCompanion::Setup(Ref<Customer> owner, Ref<WaitingStation> waitingStation) {
  navMeshAgent = GetComponent<NavMeshAgent>();
  companionCollider = GetComponent<BoxCollider>();
  if (!companionAnimator) companionAnimator = GetComponentInChildren<Animator>();
  customer = owner;
  customerId = owner->CustomerId;
  companionType = owner->customerInfo->CompanionType();

  if (const float radius = customerCompanionInfo->spawnOffsetRadius; radius > 0) {
    // Drawn in its own statement because C++ leaves the evaluation order of constructor arguments
    // open. A radius of 0.5 gives one of four corners, 0.5 away on both axes.
    const float x = EitherSign(radius);
    navMeshAgent->Warp(Owner()->Position() + Vec3(x, 0, EitherSign(radius)));
  }
  if (rootInteractionParticle) rootInteractionParticle->SetActive(false);
  WaitBeside(waitingStation);

  PlaySolvingSFX();  // It says hello the way it says thank you.
  // The call above is silent for these types, so they get their own greeting.
  if (!IsPet() && !IsToddler()) G::audioPlayer->PlayClip(AudioType::customerstatus_companion_exclamation);
}

void CustomerCompanion::WaitBeside(Ref<WaitingStation> seat) {
  const Ref<SceneObject> standPoint = StandPoint(seat, seat->CompanionStandPosition);
  SetTargetPosition(standPoint->Position(), [this, standPoint] { StopAt(standPoint); }, true);
}

void CustomerCompanion::OnCustomerArrivedAtWaitingArea() {
  if (IsPet() || IsToddler())
    SetDelayedAction(customerCompanionInfo->startRoamDelay, [this] { SetRoamerTarget(true); });
  SetSpeed(customerCompanionInfo->walkSpeed);
}

void CustomerCompanion::OnCustomerEndDrag(Ref<Station> station) {
  if (companionType == CustomerCompanionType::None) {
    // Unforced, so a walk to the waiting seat that still has its callback is finished first.
    SetTargetPosition(station, nullptr);
  } else if (!isRoamerInitialized) {
    // Dropping the customer starts the roamer early; the start still waiting in the slot must go,
    // or it would begin a second time.
    ClearDelayedAction();
    SetRoamerTarget(true);
  }
}

// Leaves the agent walking, so callers stop it or force a new target. Clearing comes last to
// cancel anything the calls above may have scheduled.
void CustomerCompanion::StopMischief() {
  if (IsPet()) SetPetSolved(false);
  if (IsToddler()) SetToddlerSolved(false);
  isRoaming = false;
  ClearDelayedAction();
}

void CustomerCompanion::SetTargetCashRegister(Ref<CustomerStation> cashRegister) {
  IsMovingToCashRegister = true;
  StopMischief();
  SetTargetPosition(cashRegister, nullptr, true);
  if (IsToddler()) G::customerPresentationFactory->ShowCustomerCompanionBubbleToddlerNotice(this, true);
}

void CustomerCompanion::SetTargetActionSpot(Vec3 actionSpot, Action onReachAction) {
  constexpr float kDawdleSeconds = 1;
  IsMovingToActionSpot = true;
  // Needed for the toddler, which would otherwise keep walking during its pause. The delayed start
  // below must follow StopMischief, which empties the slot.
  Stop();
  StopMischief();
  SetRun(true);

  Action go = [this, actionSpot, onReachAction] { SetTargetPosition(actionSpot, onReachAction, true); };
  if (!IsToddler()) return go();
  G::customerPresentationFactory->ShowCustomerCompanionBubbleToddlerNotice(this, true);
  Face(customer->Owner()->Position());
  SetDelayedAction(kDawdleSeconds, std::move(go));
}

void CustomerCompanion::SetTargetExit(Vec3 exitPos) {
  IsMovingToExit = true;
  StopMischief();
  SetRun(true);
  // Has to be forced: if a pending callback kept the old target, OnUpdate would despawn the
  // companion there instead of at the exit.
  SetTargetPosition(exitPos, nullptr, true);
}

void CustomerCompanion::Despawn() {
  // Announced first, while the object still exists for listeners.
  F::CustomerCompanionDespawned(this);
  Destroy(Owner());
}

// --- Roaming

void CustomerCompanion::SetRoaming(float duration) {
  if (IsLeaving()) return;
  stationRoamerTarget = nullptr;
  SetRun(false);
  SetRoamingDestination();
  isRoaming = true;
  isAlwaysRoaming = false;
  // Zero or less means the default: at time 40 with a roamTime of 10, roaming ends at 50.
  roamingEndTime = LevelConditions::Time() + (duration > 0 ? duration : customerCompanionInfo->roamTime);
}

void CustomerCompanion::SetAlwaysRoaming() {
  SetRoaming(0);
  // Set afterwards, because SetRoaming resets it.
  isAlwaysRoaming = true;
}

void CustomerCompanion::SetRoamingDestination() {
  const float radius = customerCompanionInfo->roamRadius;
  Vec3 point = Owner()->Position() + RandomPointInUnitBall() * radius;
  if (const auto bounds = G::customerFactory->CustomerCompanionBounds) point = bounds->GetClosestPoint(point);
  const auto floor = NavMeshSurface::At(point);
  const auto walkable = floor ? floor->NearestPoint(point) : std::nullopt;
  // Gives up when the nearest walkable spot is too far off, for instance 2.5 away with a radius of
  // 2. It then stays put, and UpdateRoaming starts another rest before the next try.
  if (walkable && glm::distance(*walkable, point) <= radius) SetTargetPosition(*walkable, nullptr);
}

void CustomerCompanion::UpdateRoaming() {
  // When no target is found it keeps roaming and asks again next frame.
  if (!isAlwaysRoaming && LevelConditions::Time() >= roamingEndTime && SetRoamerTarget(false)) return;
  if (IsUnderWay() || LevelConditions::Time() < currRoamWaitTime) return;
  const float rest = Random::Range(customerCompanionInfo->roamMinWaitTime, customerCompanionInfo->roamMaxWaitTime);
  // Marks the rest as begun, so it is not redrawn each frame. Arriving at 20 with a rest of 3, it
  // idles until 23; OnUpdate then runs the delayed action before this method, so a new walk is
  // normally under way by the check above.
  currRoamWaitTime = LevelConditions::Time() + rest;
  SetDelayedAction(rest, [this] { SetRoamingDestination(); });
}
