/*
 * Runs the guided steps of a level, in which the player is shown a station or a customer, or the
 * game waits for one to reach some state. A controller's StartAction gathers what the step needs,
 * UpdateAction polls the game and returns true once the step is over, and EndAction takes down
 * what was put up. The steps with a hand share the floating finger flag and the tutorial pause, so
 * their EndAction has to give both back. The registrations at the end tie the event classes to
 * their controllers.
 */
#include "simulation/tutorials/guidance_events.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/scene_object_extensions.h"
#include "framework/zoq.h"
#include "presentation/dialog/dialog_ui.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/game_state.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level_events/dialog_sequence.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/station_type_extensions.h"
#include "simulation/stations/waiting_station.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_ui_factory.h"

// Without a station this is the enum's zero value. The return value needs the leading :: because
// the method's own name hides the type inside the class.
StationType MovePlayerToStationTutorialEvent::StationType() const { return station ? station->type : ::StationType{}; }

StationType DragCustomerToStationTutorialEvent::StationType() const {
  return station ? station->type : ::StationType{};
}

Ref<IDialogSequence> MovePlayerToStationTutorialEvent::BottomTextDialog() const { return bottomTextDialog; }

Ref<IDialogSequence> MovePlayerToStationWithCustomerTutorialEvent::BottomTextDialog() const { return bottomTextDialog; }

Ref<IDialogSequence> DragCustomerToStationTutorialEvent::BottomDelayedTextDialog() const {
  return bottomDelayedTextDialog;
}

Ref<IDialogSequence> StationHighlightEvent::BottomTextDialog() const { return bottomTextDialog; }

namespace {

constexpr std::string_view kOnboarding = "ftue_onboarding";

// Only the first item is used: its copy key is looked up if it has one, otherwise its own text is
// taken. An empty sequence gives an empty string, but the reference itself must not be null, which
// the callers check. The items are held in a local so that the reference to the first one stays
// valid.
std::string FirstLine(const Ref<IDialogSequence>& sequence) {
  const auto lines = sequence->DialogItems();
  if (lines.empty()) return "";
  const NewDialogItem& line = lines.front();
  return line.CopyKey().empty() ? line.Dialog() : Zoq::Copy()->GetCopy(line.CopyKey());
}

// Keeps the order of the factory's list, on which the indices given to StationAt depend.
std::vector<Ref<Station>> StationsOf(StationType type) {
  std::vector<Ref<Station>> stations;
  for (const auto& station : G::stationFactory->Stations) {
    if (station && station->StationType() == type) stations.push_back(station);
  }
  return stations;
}

// The index counts from 0 among stations of this type only. In a list of heater, pump, heater,
// index 1 of the heaters is the third entry. An index out of range gives null.
Ref<Station> StationAt(StationType type, int index) {
  const auto stations = StationsOf(type);
  return index >= 0 && index < std::ssize(stations) ? stations[index] : nullptr;
}

// The index applies to the list as it stands at the call, so the same index can give another
// customer once the list has changed.
Ref<Customer> SpawnedAt(int index) {
  const auto& spawned = G::customerFactory->spawnedCustomers;
  return index >= 0 && index < std::ssize(spawned) ? spawned[index] : nullptr;
}

// The hand lies under the overlay's texts, at a world point as the player sees it.
void PlaceHand(const Ref<SceneObject>& hand, const Ref<TutorialHighlightUI>& overlay, const Ref<SceneObject>& seenWith,
               Vec3 worldPoint) {
  const Vec2 screen = ScreenSpace::ToScreen(seenWith, worldPoint);
  // The position is local to the overlay's owner, so the hand must already be its child.
  hand->SetLocalPosition(Vec3(ScreenSpace::ToLocal(overlay->Owner(), screen), 0));
}

Ref<SceneObject> NewHand(const Ref<TutorialHighlightUI>& overlay, bool drag, bool first) {
  const auto hand = drag ? G::tutorialUIFactory->CreateHandDragIcon() : G::tutorialUIFactory->CreateHandTapIcon();
  hand->SetParent(overlay->Owner(), false);
  if (first) hand->SetAsFirstSibling();
  return hand;
}

void SetFloatingFinger(bool showing) { G::gameState->TutorialState.ShowingFloatingFinger = showing; }

// The step that it holds ends the tutorial pause, which lets the level go on whatever paused it.
void ReleaseTutorialPause() { G::gameTimeManager->PauseGameAction(false, PauseType::Tutorial); }

// The hand stands still while the pause menu is open.
void SetHandSpeed(const Ref<Animator>& animator, bool menuOpen) {
  // A step that found no station never fetched an animator, yet the pause menu can still open
  // during it.
  if (animator) animator->speed = menuOpen ? 0 : 1;
}

// The top caption shows once its time has come, and never with a negative time.
void UpdateTopCaption(const Ref<TutorialHighlightUI>& overlay, float timer, double elapsed) {
  // The bound is inclusive: with a timer of 3 the caption is hidden at 2.9 seconds and shown at 3.
  // A timer of 0 shows it from the first update.
  overlay->ToggleTopText(timer >= 0 && elapsed >= timer);
}

// Shared by both kinds that wait for the heroine to be sent somewhere.
class MovePlayerControllerBase {
 protected:
  // handIcon must exist by now, as the animator is read from it. The caption's delay counts from
  // this call in real time, not on the level's clock.
  void SetUpHand(const Ref<TutorialHighlightUI>& overlay, const std::string& topText,
                 const Ref<IDialogSequence>& bottomText) {
    startTime = Frame::RealTime();
    overlay->UpdateTopText(topText);
    if (bottomText) overlay->UpdateBottomText(FirstLine(bottomText));
    animator = handIcon->GetComponent<Animator>();
    SetFloatingFinger(true);
  }
  void PointAtStation() const {
    // A station's own marker goes before its centre, so a station can say where the hand should
    // point.
    if (const auto marker = station->TutorialPositionTransform()) {
      PlaceHand(handIcon, highlightUI, marker, marker->Position());
    } else {
      PlaceHand(handIcon, highlightUI, station->Owner(), GetCenter(station->Owner(), true));
    }
  }
  // Undoes what the two StartAction methods changed, and reports the step to tracking. It needs
  // neither a station nor a customer, so it also serves a step that could choose none.
  void TearDown(std::string_view step) {
    if (highlightUI) Destroy(highlightUI->Owner());
    Destroy(handIcon);
    G::gameTimeManager->SetIncrementTime(true);
    ReleaseTutorialPause();
    SetFloatingFinger(false);
    G::gameSupport->trackingHandler->TrackFTUE(std::string(kOnboarding), std::string(step));
  }

  Ref<Animator> animator;
  Ref<SceneObject> handIcon;
  Ref<TutorialHighlightUI> highlightUI;
  double startTime = 0;
  Ref<Station> station;
  Ref<Customer> customer;
};

}  // namespace

// Points at one station until that station turns up in an assistant's queue. The station is chosen
// once, at the start, and is not chosen again if things change.
class LevelEventControllers::MovePlayerToStationTutorialEventController
    : public LevelEventController<IMovePlayerToStationTutorialEvent>,
      MovePlayerControllerBase {
 public:
  using LevelEventController::LevelEventController;
  void OnPauseMenuOpened(bool opened) override { SetHandSpeed(animator, opened); }

 protected:
  void StartAction() override {
    const auto& event = *levelEvent;
    // Comes before the search for a station, so that TearDown, which turns it on again, matches on
    // every path.
    G::gameTimeManager->SetIncrementTime(false);
    highlightUI = G::tutorialUIFactory->CreateHighlightUI();
    station = ChooseStation();
    if (!station) return;
    const Vec3 offset(event.HighlightPositionOffset().x, event.HighlightPositionOffset().y, 0);
    // The customer is set only when the event picks by customer index or name; for the other ways
    // the second entry is null.
    highlightUI->AddHighlightedObject(event.HighlightSizeOffset(), offset,
                                      {station->Owner(), customer ? customer->Owner() : nullptr});
    handIcon = NewHand(highlightUI, false, true);
    SetUpHand(highlightUI, event.TopText(), event.BottomTextDialog());
  }
  // A step whose station could not be chosen would hold the level for good, so it gives way.
  bool UpdateAction() override {
    if (!station || G::assistantFactory->CheckAllQueuesForStation(station)) return true;
    const auto& event = *levelEvent;
    // Places in order of preference: the station's marker, the named customer, the station's
    // centre, and for a waiting seat its plain position. It is worked out anew each frame, so the
    // hand follows a customer who moves.
    if (station->TutorialPositionTransform()) {
      PointAtStation();
    } else if (event.UseCustomerName() && customer) {
      PlaceHand(handIcon, highlightUI, customer->Owner(), customer->Owner()->Position());
    } else if (event.StationType() != StationType::Waiting) {
      PlaceHand(handIcon, highlightUI, station->Owner(), GetCenter(station->Owner(), true));
    } else {
      PlaceHand(handIcon, highlightUI, station->Owner(), station->Owner()->Position());
    }
    UpdateTopCaption(highlightUI, event.TopTextTimer(), Frame::RealTime() - startTime);
    return false;
  }
  void EndAction() override { TearDown("player_to_station"); }

 private:
  // Tries the event's ways of choosing in a fixed order: dirt, customer index, customer name, then
  // the type alone. The first way that is switched on decides, and if it finds nothing the result
  // is null, with no fallback to the next. As a side effect it sets customer, which the highlight
  // and the hand use.
  Ref<Station> ChooseStation() {
    const auto& event = *levelEvent;
    const StationType type = event.StationType();
    if (event.CleanDirt()) {
      for (const auto& candidate : StationsOf(type)) {
        // The waiting type must be a WaitingStation and other types a CustomerStation; a station
        // of another class is passed over even if it needs cleaning.
        const bool isRightKind =
            type == StationType::Waiting ? bool(candidate.As<WaitingStation>()) : bool(candidate.As<CustomerStation>());
        if (isRightKind && candidate->StationNeedsCleanUp()) return candidate;
      }
      return nullptr;
    }
    if (event.UseCustomerIndex()) {
      customer = SpawnedAt(event.CustomerIndex());
      if (!customer) return nullptr;
      // A treatment station goes before the waiting seat here, while the choice by name below asks
      // about the waiting area first.
      if (customer->occupiedStation) return customer->occupiedStation.Get();
      return customer->IsAtWaitingArea() ? Ref<Station>(customer->WaitingStation.Get()) : nullptr;
    }
    if (event.UseCustomerName()) {
      customer = G::customerFactory->GetSpawnedCustomerWithName(event.CustomerName());
      if (!customer) return nullptr;
      if (customer->IsAtWaitingArea()) return customer->WaitingStation.Get();
      return customer->occupiedStation.Get();
    }
    using namespace StationTypeExtensions;
    // These types are told apart by StationIndex, so a Heater with index 1 means the second
    // heater. For the remaining types the index is not used, and the first station with a customer
    // in it is taken.
    const bool byIndex = IsItemStation(type) || IsItemDispenserStation(type) || IsInteractionStation(type) ||
                         type == StationType::CashRegister || type == StationType::Waiting ||
                         type == StationType::CustomerStatusPerfume;
    if (byIndex) return StationAt(type, event.StationIndex());
    for (const auto& candidate : StationsOf(type)) {
      const auto seat = candidate.As<CustomerStation>();
      if (seat && seat->HasCustomer()) return candidate;
    }
    return nullptr;
  }
};

// Points at the station where a named customer already is. It ends when that station is in an
// assistant's queue, or when the customer is in the waiting area.
class LevelEventControllers::MovePlayerToStationWithCustomerTutorialEventController
    : public LevelEventController<IMovePlayerToStationWithCustomerTutorialEvent>,
      MovePlayerControllerBase {
 public:
  using LevelEventController::LevelEventController;
  void OnPauseMenuOpened(bool opened) override { SetHandSpeed(animator, opened); }

 protected:
  void StartAction() override {
    const auto& event = *levelEvent;
    G::gameTimeManager->SetIncrementTime(false);
    customer = G::customerFactory->GetSpawnedCustomerWithName(event.CustomerName());
    highlightUI = G::tutorialUIFactory->CreateHighlightUI();
    handIcon = G::tutorialUIFactory->CreateHandTapIcon();
    // The hand already exists at this point but is not yet part of the overlay, so TearDown
    // destroys it separately. With station still null, the first UpdateAction ends the step.
    if (!customer || !customer->occupiedStation) return;
    station = customer->occupiedStation.Get();
    const Vec3 offset(event.HighlightPositionOffset().x, event.HighlightPositionOffset().y, 0);
    highlightUI->AddHighlightedObject(event.HighlightSizeOffset(), offset, {station->Owner(), customer->Owner()});
    handIcon->SetParent(highlightUI->Owner(), false);
    handIcon->SetAsFirstSibling();
    // A first place for the hand until UpdateAction runs, which then prefers the station's marker.
    PlaceHand(handIcon, highlightUI, station->Owner(), GetCenter(station->Owner(), true));
    SetUpHand(highlightUI, event.TopText(), event.BottomTextDialog());
  }
  bool UpdateAction() override {
    if (!station || !customer) return true;
    if (customer->IsAtWaitingArea() || G::assistantFactory->CheckAllQueuesForStation(station)) return true;
    PointAtStation();
    UpdateTopCaption(highlightUI, levelEvent->TopTextTimer(), Frame::RealTime() - startTime);
    return false;
  }
  void EndAction() override { TearDown("player_to_station"); }
};

// Shows a hand that keeps gliding from a customer to a station until the player has made the same
// move. Its timing must stand still with the pause menu, so it is kept by shifting startTime and
// not by adding up frames.
class LevelEventControllers::DragCustomerToStationTutorialEventController
    : public LevelEventController<IDragCustomerToStationTutorialEvent> {
 public:
  using LevelEventController::LevelEventController;

  void OnPauseMenuOpened(bool opened) override {
    const double now = Frame::RealTime();
    if (opened) {
      pauseMenuOpened = now;
    } else if (pauseMenuOpened > 0) {
      // Moves the start forward by the length of the pause. Started at 100, opened at 107 and
      // closed at 120, the start becomes 113, and the elapsed time is 7 again, as it was on
      // opening.
      startTime = now - (pauseMenuOpened - startTime);
      pauseMenuOpened = -1;
    }
    SetHandSpeed(animator, opened);
  }

 protected:
  void StartAction() override {
    const auto& event = *levelEvent;
    highlightUI = G::tutorialUIFactory->CreateHighlightUI();
    // The player must be free to drag anywhere.
    highlightUI->SetBlockRaycasts(false);
    highlightUI->ToggleMask(false);
    // These two serve only to guide the hand. Whether the step is done is judged in UpdateAction
    // by a fresh look at the lists.
    customer = SpawnedAt(event.CustomerIndex());
    station = StationAt(event.StationType(), event.StationIndex());
    startTime = Frame::RealTime();
    pauseMenuOpened = -1;
    handIcon = NewHand(highlightUI, true, true);
    highlightUI->UpdateTopText(event.TopText());
    if (event.BottomDelayedTextDialog()) {
      highlightUI->UpdateBottomText(FirstLine(event.BottomDelayedTextDialog()));
      // The dialog gets the same items but is told not to display text; the first line is shown by
      // the overlay's bottom text instead.
      const auto lines = New<NewDialogSequence>("Drag tutorial", event.BottomDelayedTextDialog()->DialogItems());
      dialogUI = G::dialogUiFactory->CreateDialogUI({.DialogSequence = lines, .DisplayText = false}, true);
      dialogUI->SetDarkBg(false);
      dialogUI->SetDialogInfoOnly();
    }
    animator = handIcon->GetComponent<Animator>();
    SetFloatingFinger(true);
  }

  bool UpdateAction() override {
    const auto& event = *levelEvent;
    // Once the level's stage has been left, the step ends before customers and stations are looked
    // at.
    if (G::sceneLoader->StageType != StageType::Level) return true;
    const auto dragged = SpawnedAt(event.CustomerIndex());
    // Any station of the right type will do, not just the one that the hand points to.
    for (const auto& candidate : StationsOf(event.StationType())) {
      const auto seat = candidate.As<CustomerStation>();
      if (dragged && seat && seat->Customer == dragged) return true;
    }
    // While the menu is open, time stands at the moment of opening, which holds both the hand's
    // path and the caption's delay.
    const double now = pauseMenuOpened > 0 ? pauseMenuOpened : Frame::RealTime();
    const double elapsed = now - startTime;
    // MoveHand reads the owners of both, so it is called only when both were found.
    if (customer && station) MoveHand(static_cast<float>(elapsed));
    UpdateTopCaption(highlightUI, event.TopTextTimer(), elapsed);
    return false;
  }

  // The level clock is not switched on here, because this step's StartAction does not switch it
  // off.
  void EndAction() override {
    if (highlightUI) Destroy(highlightUI->Owner());
    Destroy(handIcon);
    if (dialogUI) G::dialogUiFactory->DestroyDialog(dialogUI, true);
    ReleaseTutorialPause();
    SetFloatingFinger(false);
    G::gameSupport->trackingHandler->TrackFTUE(std::string(kOnboarding), "customer_to_station");
  }

 private:
  // Rests on the customer, glides to the station with an eased start and stop, rests there, and starts again.
  void MoveHand(float elapsed) {
    const auto& event = *levelEvent;
    // HandSpeed is the length of the glide in seconds, with a rest of HandDelay on either side. A
    // speed of 2 and a delay of 0.5 make a period of 3, so 7 seconds in, the phase is 1.
    const float period = event.HandSpeed() + 2 * event.HandDelay();
    const float phase = std::clamp(elapsed - period * std::floor(elapsed / period), 0.0f, period);
    // Clamping turns the rests into 0 and 1: before the delay is over p stays 0, and after the
    // glide it stays 1. HandSpeed is the divisor and has to be above zero. With the numbers above,
    // p is 0.5 / 2 = 0.25.
    const float p = std::clamp((phase - event.HandDelay()) / event.HandSpeed(), 0.0f, 1.0f);
    // This curve is flat at both ends, which gives the soft start and stop. For p = 0.25 it yields
    // 0.1875 - 0.03125, about 0.16, so the hand lags behind a steady glide at first.
    const float s = 3 * p * p - 2 * p * p * p;
    const auto overlay = highlightUI->Owner();
    // Both ends are converted every frame, so the path stays right if the customer or the view
    // moves.
    const auto localOf = [&](const Ref<SceneObject>& object) {
      return ScreenSpace::ToLocal(overlay, ScreenSpace::ToScreen(object, GetCenter(object, true)));
    };
    handIcon->SetLocalPosition(Vec3(glm::mix(localOf(customer->Owner()), localOf(station->Owner()), s), 0));
    // During the rests s is exactly 0 or 1, so the dragging pose shows only while the hand
    // travels.
    if (animator) animator->SetBool("dragging", s > 0 && s < 1);
  }

  Ref<Animator> animator;
  Ref<Customer> customer;
  Ref<DialogUI> dialogUI;
  Ref<SceneObject> handIcon;
  Ref<TutorialHighlightUI> highlightUI;
  double pauseMenuOpened = -1;  // When the pause menu opened; negative while it is closed.
  double startTime = 0;
  Ref<Station> station;
};

// Highlights a station, or a named part of it, until the event's requirement is met. The hand is
// optional, and the parts that deal with it ask about that first.
class LevelEventControllers::StationHighlightEventController : public LevelEventController<IStationHighlightEvent> {
 public:
  using LevelEventController::LevelEventController;

  void OnPauseMenuOpened(bool opened) override {
    if (showHand) SetHandSpeed(animator, opened);
  }

  // The deepest match under the first object whose children hold one; among siblings, the last.
  static Ref<SceneObject> FindInHierarchy(const Ref<SceneObject>& root, const std::string& name, bool recursive) {
    if (!root || name.empty()) return nullptr;
    // The last child pushed is the first one searched. The root's own name is not compared, and
    // without recursive only its direct children are.
    std::vector<Ref<SceneObject>> stack{root};
    while (!stack.empty()) {
      const auto object = stack.back();
      stack.pop_back();
      Ref<SceneObject> found;
      for (const auto& child : object->Children()) {
        stack.push_back(child);
        if (child->name == name) found = child;
      }
      if (found) return found;
      if (!recursive) break;
    }
    return nullptr;
  }

 protected:
  void StartAction() override {
    const auto& event = *levelEvent;
    G::gameTimeManager->SetIncrementTime(false);
    highlightUI = G::tutorialUIFactory->CreateHighlightUI();
    station = StationAt(event.StationType(), event.StationIndex());
    if (!station) return;
    Ref<SceneObject> target = station->Owner();
    // With no part name, or none that matches, the whole station stays the target.
    if (const auto part = FindInHierarchy(target, event.HighlightSceneObject(), true)) target = part;
    highlightUI->AddHighlightedObject(event.HighlightSize(), target,
                                      Vec3(event.HighlightPositionOffset().x, event.HighlightPositionOffset().y, 0));
    if (event.Requirement() == EventRequirement::TapAnywhere) {
      // The tap only sets a flag, and UpdateAction ends the step when it next reads it.
      highlightUI->TapAnywhere.Add(this, [this] { clickReceived = true; });
    }
    startTime = Frame::RealTime();
    showHand = !event.HideHand();
    if (showHand) handIcon = NewHand(highlightUI, false, false);
    if (event.BottomTextDialog()) highlightUI->UpdateBottomText(FirstLine(event.BottomTextDialog()));
    // A step that goes on at a tap anywhere says so, for nothing else on the screen would.
    if (event.Requirement() == EventRequirement::TapAnywhere) highlightUI->TryFadeInTapToContinue();
    if (showHand) {
      animator = handIcon->GetComponent<Animator>();
      SetFloatingFinger(true);
      PlaceHand(handIcon, highlightUI, target, target->Position());
    }
  }

  bool UpdateAction() override {
    if (!station) return true;
    const auto& event = *levelEvent;
    // StationQueued accepts any assistant, while the second case wants one particular assistant,
    // whose id can be read only if one is set. A value outside the three cases ends the step.
    switch (event.Requirement()) {
      case EventRequirement::StationQueued: return G::assistantFactory->CheckAllQueuesForStation(station);
      case EventRequirement::StationAndAssistantQueued:
        return event.AssistantRequirement() &&
               G::assistantFactory->CheckAllQueuesForAssistantAndStation(station, event.AssistantRequirement()->id);
      case EventRequirement::TapAnywhere: return clickReceived;
    }
    return true;
  }

  void EndAction() override {
    if (highlightUI) Destroy(highlightUI->Owner());
    if (!levelEvent->HideHand()) Destroy(handIcon);
    G::gameTimeManager->SetIncrementTime(true);
    ReleaseTutorialPause();
    // A step without a hand never set the shared finger flag, so it leaves it as it is.
    if (!levelEvent->HideHand()) SetFloatingFinger(false);
  }

 private:
  Ref<Animator> animator;
  Ref<SceneObject> handIcon;
  Ref<TutorialHighlightUI> highlightUI;
  double startTime = 0;
  Ref<Station> station;
  bool clickReceived = false;
  bool showHand = false;
};

// The event says which state to wait for, so the same step can wait for the thinking to begin or
// to end.
class LevelEventControllers::CustomerFinishThinkingTutorialEventController
    : public LevelEventController<ICustomerFinishThinkingTutorialEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override { customer = G::customerFactory->GetSpawnedCustomerWithName(levelEvent->CustomerName()); }
  // Waits for good for a customer who had not come when it began.
  bool UpdateAction() override { return customer && customer->IsThinking == levelEvent->IsThinking(); }

 private:
  Ref<Customer> customer;
};

// Waits until the player is on the way to a station that produces what the named customer asked
// for. It only watches, and changes nothing in the level.
class LevelEventControllers::CustomerItemRequestAcquiredTutorialEventController
    : public LevelEventController<ICustomerItemRequestAcquiredTutorialEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    customer = G::customerFactory->GetSpawnedCustomerWithName(levelEvent->CustomerName());
    player = G::assistantFactory->GetPlayer();
  }
  bool UpdateAction() override {
    // Tried again each frame, so the customer and the player may both appear after the step has
    // begun.
    if (!customer) customer = G::customerFactory->GetSpawnedCustomerWithName(levelEvent->CustomerName());
    if (!player) player = G::assistantFactory->GetPlayer();
    if (!customer || !player) return false;
    // The wish is remembered after it was granted.
    if (customer->RequestedItem != ItemType::None) requestedItem = customer->RequestedItem;
    // Once seen, the wish outlives the customer's return to None, and a later wish replaces it.
    if (requestedItem == ItemType::None) return false;
    const auto target = player->StationTarget();
    if (!target) return false;
    const auto info = G::dbService->GetStationByType(target->StationType()).As<ItemStationInfo>();
    // The cast gives null for a target that is not an item station, so heading there does not
    // count.
    return info && info->producedItemType == requestedItem;
  }

 private:
  Ref<Customer> customer;
  Ref<Assistant> player;
  ItemType requestedItem = ItemType::None;
};

// Waits until the customer found at the start has the event's status effect, then sets it off once
// and ends.
class LevelEventControllers::TriggerIndecisiveCustomerRerollTutorialEventController
    : public LevelEventController<ITriggerIndecisiveCustomerRerollTutorialEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override { customer = G::customerFactory->GetSpawnedCustomerWithName(levelEvent->CustomerName()); }
  bool UpdateAction() override {
    if (!customer) return false;
    auto& statuses = *G::customerStatusManager;
    const auto effect =
        statuses.IsCustomerContainsStatusEffectType(customer->CustomerId, levelEvent->CustomerEffectType());
    if (!effect) return false;
    // The status is switched on by the name that the effect carries, before the check for
    // Indecisive runs.
    statuses.TrySetActiveToggleableStatusEffectType(customer, effect->statusName, true);
    statuses.CheckActivateToggleableStatusEffectType(customer, "Indecisive", true);
    return true;
  }

 private:
  Ref<Customer> customer;
};

// Does its work in StartAction alone and restores nothing, so the button stays as set after the
// step is over.
class LevelEventControllers::ToggleCancelQueueButtonTutorialEventController
    : public LevelEventController<IToggleCancelQueueButtonTutorialEvent> {
  using LevelEventController::LevelEventController;
  void StartAction() override {
    G::hudPresentationFactory->rootCancelQueueButton->SetActive(levelEvent->EnableCancelQueueButton());
  }
};

class LevelEventControllers::ToggleSettingButtonTutorialEventController
    : public LevelEventController<IToggleSettingButtonTutorialEvent> {
  using LevelEventController::LevelEventController;
  void StartAction() override { G::hudPresentationFactory->SettingButtonEnabled(levelEvent->EnableSettingButton()); }
};

// Each registration names the event class, the interface that its controller reads, and the
// controller, and the three have to belong together.
REGISTER_LEVEL_EVENT(MovePlayerToStationTutorialEvent, IMovePlayerToStationTutorialEvent,
                     MovePlayerToStationTutorialEventController);
REGISTER_LEVEL_EVENT(MovePlayerToStationWithCustomerTutorialEvent, IMovePlayerToStationWithCustomerTutorialEvent,
                     MovePlayerToStationWithCustomerTutorialEventController);
REGISTER_LEVEL_EVENT(DragCustomerToStationTutorialEvent, IDragCustomerToStationTutorialEvent,
                     DragCustomerToStationTutorialEventController);
REGISTER_LEVEL_EVENT(StationHighlightEvent, IStationHighlightEvent, StationHighlightEventController);
REGISTER_LEVEL_EVENT(CustomerFinishThinkingTutorialEvent, ICustomerFinishThinkingTutorialEvent,
                     CustomerFinishThinkingTutorialEventController);
REGISTER_LEVEL_EVENT(CustomerItemRequestAcquiredTutorialEvent, ICustomerItemRequestAcquiredTutorialEvent,
                     CustomerItemRequestAcquiredTutorialEventController);
REGISTER_LEVEL_EVENT(TriggerIndecisiveCustomerRerollTutorialEvent, ITriggerIndecisiveCustomerRerollTutorialEvent,
                     TriggerIndecisiveCustomerRerollTutorialEventController);
REGISTER_LEVEL_EVENT(ToggleCancelQueueButtonTutorialEvent, IToggleCancelQueueButtonTutorialEvent,
                     ToggleCancelQueueButtonTutorialEventController);
REGISTER_LEVEL_EVENT(ToggleSettingButtonTutorialEvent, IToggleSettingButtonTutorialEvent,
                     ToggleSettingButtonTutorialEventController);
