// How pets and toddlers pick a station to make trouble at, and how they are won over.
#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/motion/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/list_extensions.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/customers/toddler_balloon.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_dispenser_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"

namespace {

// No pet likes a bath.
constexpr std::array PET_EXCLUDE_STATION_TARGET_LIST{
    StationType::HotTub,   StationType::VinoBath,     StationType::SandBathTherapy, StationType::Pool,
    StationType::HeatBath, StationType::FloatTherapy, StationType::LagerBath};

constexpr float kNoticeSeconds = 1;
constexpr float kDebugSelfSolveSeconds = 8;
constexpr float kFirstBlinkSeconds = 0.5f;
constexpr Color kFirstBlinkColor{1, 166 / 255.0f, 0};

CustomerPresentationFactory& Widgets() { return *G::customerPresentationFactory; }

// Empty when the room has no such station or it is of another class; callers test for that before
// walking anywhere.
Ref<ItemDispenserStation> DispenserOf(StationType type) {
  return G::stationFactory->GetStationFromType(type).As<ItemDispenserStation>();
}

}  // namespace

// --- Choosing a target

bool CustomerCompanion::SetRoamerTarget(bool isInit) {
  // IsLeaving is tested first, so a call made while the companion is leaving does not use up the
  // one initial call that isRoamerInitialized allows.
  if (IsLeaving() || (isInit && std::exchange(isRoamerInitialized, true))) return false;
  isRoaming = false;
  ClearDelayedAction();
  // Self-service goes before mischief: once it has started a walk to a dispenser, no station is
  // picked at all.
  if (TryHelpItself()) return true;

  const Ref<Station> target = GetRandom(IsPet() ? GetPetAvailableStations() : GetAvailableToddlerStations());
  if (!target) {
    SetRoaming(0);
    return false;
  }
  // Runs detached, so true means only that a target was chosen. Nothing is reserved yet: two
  // companions may head for the same station, which is why OccupyStation and DistractCustomerAt
  // check it again on arrival.
  Detach(IsPet() ? SetPetTarget(target) : SetToddlerTarget(target));
  return true;
}

// A pet wants a station with nobody in it: one with a customer, another companion or a mess is
// passed over, as are registers and the baths listed above.
std::vector<Ref<Station>> CustomerCompanion::GetPetAvailableStations() const {
  std::vector<Ref<Station>> stations;
  for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>()) {
    if (station->CustomerCompanionDistractor || station->Customer || station->StationNeedsCleanUp()) continue;
    if (station->IsRegister() || IndexOf(PET_EXCLUDE_STATION_TARGET_LIST, station->StationType()) >= 0) continue;
    stations.push_back(station);
  }
  return stations;
}

// The reverse of the pets' choice: a toddler needs a seat that is taken, since it is the customer
// there it bothers.
std::vector<Ref<Station>> CustomerCompanion::GetAvailableToddlerStations() const {
  // As long as HasTutorial answers false for the toddler tutorial, the toddler's own parent is not
  // picked as a victim.
  const bool sparesParent = !G::userData->Tutorial.HasTutorial(TutorialType::CustomerTraitsToddlerSolve, true);
  std::vector<Ref<Station>> stations;
  for (const auto& seat : G::stationFactory->StationsOfKind<SeatStation>()) {
    if (seat->CustomerCompanionDistractor || seat->AssistProgress > 0) continue;
    const Ref<Customer> victim = seat->Customer;
    if (seat->StationType() == StationType::CashRegister || !victim || (sparesParent && victim == customer)) continue;
    // The victim must have settled on an action, and one who is asking for WakeUp is left alone.
    if (victim->HasDecidedAction() && victim->RequestedItem != ItemType::WakeUp) stations.push_back(seat);
  }
  return stations;
}

// The common start of both kinds of mischief: stop, look at the target, wait a second, then switch
// to running. If the owner leaves meanwhile, the cancellation is thrown through the awaiting
// caller, so its SetTargetPosition is not reached and the walk to the exit or register is not
// overwritten.
Task<> CustomerCompanion::NoticeTarget(Ref<Station> station) {
  // Its owner may call it away meanwhile.
  const CancellationToken calledAway([self = Ref(this)] { return !self || self->IsLeaving(); });
  // A toddler may have spent time popping its balloon before it gets here, so its owner can
  // already be leaving.
  calledAway.ThrowIfCancelled();
  Widgets().ShowCustomerCompanionBubbleExclamation(this, true);
  G::audioPlayer->PlayClip(AudioType::customerstatus_companion_exclamation);
  Stop();
  SetAnimation("Targeting");
  Face(station->Owner()->Position());
  co_await Delay(kNoticeSeconds, calledAway);
  SetRun(true);
}

// Clearing the delayed action matters when the companion is won over early: with an effectDelay of
// 3, a toddler solved after 1 second must not start its status effect 2 seconds later.
void CustomerCompanion::EndInteraction() {
  IsInteracting = IsInteractingAuto = IsSolvable = false;
  ClearDelayedAction();
  SetRun(false);
  SetRoaming(0);
}

// --- Pets

Task<> CustomerCompanion::SetPetTarget(Ref<Station> station) {
  co_await NoticeTarget(station);
  SetTargetPosition(station, [this, station] { OccupyStation(station); }, true);
}

// Runs on arrival. A customer or another companion may have taken the station during the walk, in
// which case the pet looks for a new target instead of sitting down.
void CustomerCompanion::OccupyStation(const Ref<Station>& station) {
  Widgets().ShowCustomerCompanionBubbleExclamation(this, false);
  stationRoamerTarget = station;
  if (station->CustomerCompanionDistractor || RoamerTargetCustomer()) {
    SetRoamerTarget(false);
    return;
  }

  const Ref<SceneObject> perch = StandPoint(station, station->PetStandPosition);
  StopAt(perch);
  Owner()->SetPosition(perch->Position());
  // From here on GetPetAvailableStations and GetAvailableToddlerStations skip this station, until
  // SetPetSolved clears the mark.
  station->CustomerCompanionDistractor = this;
  IsInteracting = true;
  Widgets().ShowCustomerCompanionBubbleThinking(this, true);
  // There is a single delayed action, so this branch replaces the usual one: the pet leaves by
  // itself after 8 seconds and IsSolvable stays false.
  if (G::customerStatusManager->DEBUG_TogglePetResolveItself) {
    SetDelayedAction(kDebugSelfSolveSeconds, [this] { SetPetSolved(false); });
    return;
  }
  // The pet takes up the station at once, but becomes solvable, and shows its request, only after
  // effectDelay.
  SetDelayedAction(customerCompanionInfo->effectDelay, [this] {
    IsSolvable = true;
    Widgets().ShowCustomerCompanionBubbleThinking(this, false);
    Widgets().ShowCustomerCompanionBubblePetRequest(this, true);
    Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::CustomerTraitsPetOwnerSolve));
  });
}

void CustomerCompanion::SetPetSolved(bool solvedByPlayer) {
  // A rejected arrival also sets stationRoamerTarget, so the station may be held by someone else.
  // Only the companion that holds it may free it.
  if (stationRoamerTarget && stationRoamerTarget->CustomerCompanionDistractor == this) {
    stationRoamerTarget->CustomerCompanionDistractor = nullptr;
    // It hops down to where it jumped up from.
    Owner()->SetPosition(StandPoint(stationRoamerTarget, stationRoamerTarget->CompanionStandPosition)->Position());
  }
  // Goes before the heart, so that the heart is not hidden along with the old bubbles.
  Widgets().HideCustomerCompanionBubble(this);
  if (solvedByPlayer) Widgets().ShowCustomerCompanionBubblePetHeart(this, true);
  EndInteraction();
}

// --- Toddlers

Task<> CustomerCompanion::SetToddlerTarget(Ref<Station> station) {
  Stop();
  // A balloon from an earlier solution bursts before new mischief begins. It is reset and put away
  // only once the pop animation has been awaited.
  if (rootAccessory && rootAccessory->ActiveSelf()) {
    SetAnimation("Surprised");
    co_await Balloon()->AnimatePop();
    Balloon()->Reset();
    HoldBalloon(false);
  }
  co_await NoticeTarget(station);
  const Ref<SceneObject> standPoint = StandPoint(station, station->ToddlerStandPosition);
  SetTargetPosition(standPoint->Position(), [this, station] { DistractCustomerAt(station); }, true);
}

// Runs on arrival. The victim may have gone, been picked up, been served or met another toddler
// since the seat was chosen; then a new target is sought. When the toddler itself is leaving,
// SetRoamerTarget returns at once and nothing new starts.
void CustomerCompanion::DistractCustomerAt(const Ref<Station>& station) {
  Widgets().ShowCustomerCompanionBubbleExclamation(this, false);
  stationRoamerTarget = station;
  const Ref<Customer> victim = RoamerTargetCustomer();
  if (station->CustomerCompanionDistractor || !victim || victim->IsDistractedByToddler || victim->IsBeingDragged ||
      victim->IsReceivingService() || IsLeaving()) {
    SetRoamerTarget(false);
    return;
  }

  StopAt(StandPoint(station, station->ToddlerStandPosition));
  station->CustomerCompanionDistractor = this;
  // Unlike a pet, a toddler can be won over from the first moment, before its effect has set in.
  victim->IsDistractedByToddler = IsInteracting = IsSolvable = true;
  Widgets().ShowCustomerWarningRedBlink(victim, true, kFirstBlinkSeconds, kFirstBlinkColor);
  Widgets().ShowCustomerCompanionBubbleToddler(this, true);
  Widgets().ToggleDistractedByToddler(victim, true);
  G::audioPlayer->PlayClip(AudioType::customerstatus_toddler_hehe);
  if (rootInteractionParticle) rootInteractionParticle->SetActive(true);

  // Until effectDelay is over the victim only blinks as a warning. Then the blinking stops and the
  // status effect begins; it is set on the toddler's owner, not on the victim, and
  // SetToddlerSolved must clear it on the same customer.
  SetDelayedAction(customerCompanionInfo->effectDelay, [this, victim] {
    Widgets().ShowCustomerWarningRedBlink(victim, false);
    G::customerStatusManager->TrySetActiveToggleableStatusEffectType(customer, StatusName::kToddler, true);
    Widgets().ShowCustomerCompanionBubbleToddler(this, true, true);
  });
  Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::CustomerTraitsToddlerSolve));
}

void CustomerCompanion::SetToddlerSolved(bool solvedByPlayer) {
  if (stationRoamerTarget && stationRoamerTarget->CustomerCompanionDistractor == this) {
    // The victim may be gone by now. The owner's status effect and the mark on the station are
    // cleared either way.
    if (const Ref<Customer> victim = RoamerTargetCustomer()) {
      victim->IsDistractedByToddler = false;
      Widgets().ShowCustomerWarningRedBlink(victim, false);
      Widgets().ToggleDistractedByToddler(victim, false);
    }
    G::customerStatusManager->TrySetActiveToggleableStatusEffectType(customer, StatusName::kToddler, false);
    Widgets().HideCustomerCompanionBubble(this);
    stationRoamerTarget->CustomerCompanionDistractor = nullptr;
  }
  if (rootInteractionParticle) rootInteractionParticle->SetActive(false);
  // Only the player's solution hands over a balloon; otherwise the toddler goes back to roaming
  // without one.
  if (solvedByPlayer) HoldBalloon(true);
  EndInteraction();
}

// Needs rootAccessory to be set, which both callers check first.
Ref<ToddlerBalloon> CustomerCompanion::Balloon() const {
  return rootAccessory->GetComponentInChildren<ToddlerBalloon>(true);
}

// The animator is told even when there is no accessory to show. The balloon takes the level and
// color that the status manager has cached at that moment.
void CustomerCompanion::HoldBalloon(bool hold) {
  if (companionAnimator) companionAnimator->SetBool("Balloon", hold);
  if (!rootAccessory) return;
  rootAccessory->SetActive(hold);
  const CustomerStatusManager& look = *G::customerStatusManager;
  if (hold) Balloon()->SetBalloonVisual(look.CachedNextToddlerBalloonVisualLevel, look.CachedNextToddlerBalloonColor);
}

// --- Self-service, at upgraded dispensers

bool CustomerCompanion::TryHelpItself() {
  if (IsPet() && G::customerStatusManager->isPetFoodAuto) {
    const auto bowl = DispenserOf(StationType::CustomerStatusPetFood);
    if (bowl) FeedItself(bowl);
    return bool(bowl);
  }
  if (IsToddler() && G::customerStatusManager->isToddlerBalloonAuto) {
    const auto stand = DispenserOf(StationType::CustomerStatusBalloon);
    if (stand) FetchBalloon(stand);
    return bool(stand);
  }
  return false;
}

// Walk, stop, eat for interactingAutoTime, then roam for roamTimeAuto: by default 2 seconds at the
// bowl and 20 of roaming. No station is marked as occupied on the way. The steps capture place by
// value because they run long after this method has returned.
void CustomerCompanion::FeedItself(const Ref<ItemDispenserStation>& dispenser) {
  Widgets().ShowCustomerCompanionBubblePetHungry(this, true);
  const Ref<SceneObject> place = StandPoint(dispenser, dispenser->GetAvailableInteractionTransform());
  const auto eat = [this, place] {
    StopAt(place);
    IsInteractingAuto = true;
    SetDelayedAction(customerCompanionInfo->interactingAutoTime, [this] {
      IsInteractingAuto = false;
      Widgets().ShowCustomerCompanionBubblePetHeart(this, true);
      SetRoaming(customerCompanionInfo->roamTimeAuto);
    });
  };
  SetTargetPosition(place->Position(), eat, true);
}

// Like FeedItself, but it ends in SetAlwaysRoaming rather than a timed roam. The item is taken
// from the dispenser on arrival, not when the toddler sets out.
void CustomerCompanion::FetchBalloon(const Ref<ItemDispenserStation>& dispenser) {
  Widgets().ShowCustomerCompanionBubbleExclamation(this, true);
  const Ref<SceneObject> place = StandPoint(dispenser, dispenser->CompanionStandPosition);
  const auto take = [this, dispenser, place] {
    StopAt(place);
    IsInteractingAuto = true;
    dispenser->GetDispenserItem();
    HoldBalloon(true);
    SetDelayedAction(customerCompanionInfo->interactingAutoTime, [this] {
      IsInteractingAuto = false;
      SetAlwaysRoaming();
    });
  };
  SetTargetPosition(place->Position(), take, true);
}
