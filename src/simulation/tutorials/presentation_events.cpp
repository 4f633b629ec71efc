/*
 * Turns tutorial step data into what the player sees and decides when a step is over. Each
 * controller reads its settings from levelEvent, sets the scene up in StartAction, reports its end
 * from UpdateAction and takes down overlays and pauses in EndAction. Steps that are one sequence
 * of waits derive from PlayedEventController and write only Play, while the map scroll hands back
 * a task instead. The highlight steps share the overlay from the tutorial UI factory and the
 * Tutorial pause. The registrations at the end tie event, interface and controller together.
 */
#include "simulation/tutorials/presentation_events.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/scene_object_extensions.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/upgrade_window.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/level_objective_progress_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_state.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/tutorials/reveal_station_with_animation_event.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int kObjectivePanel = 2;  // Of the HUD's elements.

// Pausing and resuming go through the same pause type, so the steps here change only the
// tutorial's own pause.
void PauseForTutorial(bool paused) { G::gameTimeManager->PauseGameAction(paused, PauseType::Tutorial); }

// Goes through screen coordinates, because the point and the target space may belong to different
// cameras or canvases. The object in seenWith decides how the world point is projected, and the
// result is in the local coordinates of space.
Vec2 LocalTo(const Ref<SceneObject>& space, const Ref<SceneObject>& seenWith, Vec3 worldPoint) {
  return ScreenSpace::ToLocal(space, ScreenSpace::ToScreen(seenWith, worldPoint));
}

// An empty text leaves that caption of the overlay as it was; it does not clear it.
void ShowTexts(const Ref<TutorialHighlightUI>& overlay, const std::string& bottomText, const std::string& topText) {
  if (!bottomText.empty()) overlay->UpdateBottomText(bottomText);
  if (!topText.empty()) overlay->UpdateTopText(topText);
}

// A step that plays one task of its own, and ends when that has played through. The task's waits take no
// cancellation, as the windows' own flights do not.
template <class Event>
class PlayedEventController : public LevelEventController<Event> {
 public:
  using LevelEventController<Event>::LevelEventController;

 protected:
  // The whole step, written as one coroutine. An early co_return inside it also counts as played
  // through and ends the step.
  virtual Task<> Play() = 0;
  // The task is detached, so StartAction returns at the first wait and UpdateAction then polls
  // finished_. Both are final, which leaves Play and EndAction as the places where a derived step
  // adds its work.
  void StartAction() final { Detach(PlayThrough()); }
  bool UpdateAction() final { return finished_; }

 private:
  Task<> PlayThrough() {
    co_await Play();
    // Set only after Play has returned, so everything in Play, closing waits included, delays the
    // end of the step.
    finished_ = true;
  }

  bool finished_ = false;
};

}  // namespace

// An event without a station gives the zero value of the enum. The leading :: is needed since,
// inside the class, the method's name hides the type's.
StationType FTUEHighlightEvent::StationType() const { return station ? station->type : ::StationType{}; }

// Cuts out one target chosen by the highlight type. It ends in one of three ways: a tap anywhere,
// a click on the highlighted HUD element, or, for a companion that is being checked, the end of
// its visit.
class LevelEventControllers::FtueHighlightEventController : public LevelEventController<IFTUEHighlightEvent> {
 public:
  using LevelEventController::LevelEventController;
  using HighlightType = IFTUEHighlightEvent::HighlightType;

  void OnPointerClick() { isComplete = true; }
  // Receives clicks on HUD elements in general, so it compares the clicked one with the target. A
  // click on another element does not complete the step.
  void CheckUIHighlightEnd(Ref<SceneObject> button) { isComplete = button == highlightedObject; }

 protected:
  void StartAction() override {
    const auto& event = *levelEvent;
    const HighlightType type = event.HighlightingType();
    // UI and companion highlights leave the game running; the other types, None included, pause
    // it.
    if (type != HighlightType::UI && type != HighlightType::CustomerCompanion) PauseForTutorial(true);
    highlightUI = G::tutorialUIFactory->CreateHighlightUI();
    highlightUI->SetBlockRaycasts(true);
    highlightUI->UpdateBottomText(Zoq::Copy()->GetCopy("Popup_WinStreakNew_HowItWorks_Continue"));
    // The two ways to finish exclude each other: when the click is required, taps elsewhere are
    // not listened to. For types other than UI the NeedToClickUi flag has no effect.
    if (type == HighlightType::UI && event.NeedToClickUi()) {
      G::hudPresentationFactory->UIClicked.Add(this, &FtueHighlightEventController::CheckUIHighlightEnd);
    } else {
      highlightUI->TapAnywhere.Add(this, &FtueHighlightEventController::OnPointerClick);
      highlightUI->TryFadeInTapToContinue();
    }
    if (type == HighlightType::CustomerCompanion) {
      // The loop does not stop at a match, so with several customers of that name the last in the
      // list decides. If that one has no companion, both companion and station end up null.
      for (const auto& customer : G::customerFactory->spawnedCustomers) {
        if (!customer || !customer->CustomerInfo()->IsCustomerWithName(event.CompanionCustomerName())) continue;
        customerCompanion = customer->companion.Get();
        customerCompanionStation = customerCompanion ? customerCompanion->RoamerTargetStation() : nullptr;
      }
    }
    // Has to come after the companion search, because Target() reads customerCompanionStation for
    // that type.
    highlightedObject = Target();
    const Vec3 offset(event.HighlightPositionOffset().x, event.HighlightPositionOffset().y, 0);
    highlightUI->AddHighlightedObject(event.HighlightSizeOffset(), offset, {highlightedObject});
  }

  bool UpdateAction() override {
    const auto& event = *levelEvent;
    // In this mode the result comes from the visit alone and isComplete is not consulted. The step
    // ends as soon as the player's assistant is queued for the companion's station, or when the
    // companion is gone or no longer interacting. If no companion was found, it ends on the first
    // update.
    if (event.HighlightingType() == HighlightType::CustomerCompanion && event.NeedCheckCompanionIsStillInteracting()) {
      const auto player = G::assistantFactory->GetPlayer();
      if (customerCompanionStation && player &&
          G::assistantFactory->CheckAllQueuesForAssistantAndStation(customerCompanionStation, player->Info()->Id())) {
        return true;
      }
      return !customerCompanion || !customerCompanion->IsInteracting;
    }
    return isComplete;
  }

  void EndAction() override {
    if (highlightUI) Destroy(highlightUI->Owner());
    // UIClicked belongs to the HUD factory and not to the overlay, so destroying the overlay does
    // not drop this subscription.
    G::hudPresentationFactory->UIClicked.Remove(this);
    PauseForTutorial(false);
  }

 private:
  // Gives null when an index is out of range or nothing matches, and for None.
  Ref<SceneObject> Target() const {
    const auto& event = *levelEvent;
    switch (event.HighlightingType()) {
      case HighlightType::Customer: {
        const auto& spawned = G::customerFactory->spawnedCustomers;
        // std::ssize is signed, so a negative index compares correctly. With three spawned
        // customers, 0 to 2 are accepted, while -1 and 3 give null.
        const bool exists = event.CustomerIndex() >= 0 && event.CustomerIndex() < std::ssize(spawned);
        return exists && spawned[event.CustomerIndex()] ? spawned[event.CustomerIndex()]->Owner() : nullptr;
      }
      case HighlightType::Station: {
        int index = 0;
        for (const auto& station : G::stationFactory->Stations) {
          // The index advances only for stations of the wanted type, because && skips index++
          // otherwise. With stations of types A, B, A and a request for type A at index 1, the
          // first A is compared as 0, B is not counted, and the third station is returned.
          if (station && station->StationType() == event.StationType() && index++ == event.StationIndex()) {
            return station->Owner();
          }
        }
        return nullptr;
      }
      case HighlightType::UI: {
        const auto& elements = G::hudPresentationFactory->HudUiElements();
        return event.UiIndex() >= 0 && event.UiIndex() < std::ssize(elements) ? elements[event.UiIndex()] : nullptr;
      }
      case HighlightType::CustomerCompanion:
        return customerCompanionStation ? customerCompanionStation->Owner() : nullptr;
      case HighlightType::None: break;
    }
    return nullptr;
  }

  Ref<SceneObject> highlightedObject;
  Ref<TutorialHighlightUI> highlightUI;
  Ref<CustomerCompanion> customerCompanion;
  // Taken once in StartAction and not refreshed if the companion later heads elsewhere.
  Ref<Station> customerCompanionStation;
  bool isComplete = false;
};

// Shows a like flying from the customer who gave it to the icon on the objective panel. It ends on
// a tap or after a delay, whichever comes first, even if the flight is still under way.
class LevelEventControllers::LikesObjectiveTutorialEventController
    : public LevelEventController<ILikesObjectiveTutorialEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override { Detach(Begin()); }
  bool UpdateAction() override {
    // The check on startedAt keeps the delay from counting before Begin has set the clock. Real
    // time is used, so the tutorial's own pause does not hold it up. With startedAt at 100 and a
    // delay of 5, the step ends on the first update after 105.
    return tapped || (startedAt > 0 && Frame::RealTime() - startedAt > levelEvent->AutoContinueDelay());
  }
  void EndAction() override {
    if (highlightUI) Destroy(highlightUI->Owner());
    Destroy(likeIcon);
    PauseForTutorial(false);
  }

 private:
  // Its waits take no cancellation: they run out even after the step has ended.
  Task<> Begin() {
    // Holds the controller until the coroutine is done. Without it, the wait below could resume
    // after the step was released and touch freed fields.
    const Ref<LevelEventControllers::LikesObjectiveTutorialEventController> keep(this);
    const auto& event = *levelEvent;
    PauseForTutorial(true);
    G::gameState->TutorialState.ShowingFloatingFinger = false;
    highlightUI = G::tutorialUIFactory->CreateHighlightUI();
    highlightUI->SetBlockRaycasts(true);
    const auto& elements = G::hudPresentationFactory->HudUiElements();
    // Needs at least three elements, since the panel is at index 2; with fewer there is no cutout.
    const auto target = elements.size() > kObjectivePanel ? elements[kObjectivePanel] : nullptr;
    const auto overlay = highlightUI->Owner();
    // These zeros stay in use when something is missing. Without a panel the icon flies to the
    // overlay's local origin and shrinks to nothing; without a latest like it starts at that
    // origin plus the offset.
    Vec2 start{0}, end{0}, endSize{0};
    if (target) {
      highlightUI->AddHighlightedObjectUi(target, {}, {}, {}, {}, 0, false, false, false);
      if (const auto panel = target->GetComponentInChildren<LevelObjectiveProgressUI>()) {
        const auto icon = panel->IconImageTransform();
        end = LocalTo(overlay, icon, icon->Position());
        endSize = icon->Size();
      }
    }
    if (const auto liker = G::gameState->TutorialState.LatestLike) {
      start = LocalTo(overlay, liker->Owner(), GetCenter(liker->Owner(), true));
    }
    likeIcon = G::asset->GetClonePrefab(AssetPrefabType::Tutorial, "tutorial_like_icon_prefab", overlay, "prefab");
    // Only x and y of the offset count, as the depth is set to 0.
    if (likeIcon) likeIcon->SetLocalPosition(Vec3(start + Vec2(event.LikeIconOffset()), 0));
    ShowTexts(highlightUI, event.BottomText(), event.TopText());
    highlightUI->TapAnywhere.Add(this, [this] { tapped = true; });
    // The clock starts before the animation delay, so that delay and the flight use up part of the
    // automatic one. With a delay of 1, a flight of 2 and an automatic end after 5, about 2
    // seconds remain once the icon has landed.
    startedAt = Frame::RealTime();
    co_await Delay(event.AnimationDelay());
    // The step may have ended during the wait, and EndAction then has destroyed the icon, so there
    // is nothing left to move.
    if (!likeIcon || !likeIcon->IsAlive()) co_return;
    // Both tweens share duration and easing, so the icon reaches its final size just as it lands.
    Tweens::LocalMove(likeIcon, Vec3(end, 0), event.AnimationDuration()).SetEase(Ease::InOutExpo);
    Tweens::SizeDelta(likeIcon, endSize, event.AnimationDuration()).SetEase(Ease::InOutExpo);
  }

  Ref<TutorialHighlightUI> highlightUI;
  Ref<SceneObject> likeIcon;
  double startedAt = 0;
  bool tapped = false;
};

// Explains the upgrade score with the window's own panel, lifted above the dark while the step lasts.
class LevelEventControllers::UpgradeIndexTutorialEventController
    : public PlayedEventController<IUpgradeIndexTutorialEvent> {
 public:
  using PlayedEventController::PlayedEventController;

 protected:
  void EndAction() override {
    if (highlightUI) Destroy(highlightUI->Owner());
    if (upgradeRoot && upgradeRoot->IsAlive() && upgradeRootDefaultParent)
      upgradeRoot->SetParent(upgradeRootDefaultParent);
  }

  Task<> Play() override {
    G::gameState->TutorialState.ShowingFloatingFinger = false;
    highlightUI = G::tutorialUIFactory->CreateHighlightUI();
    highlightUI->SetBlockRaycasts(true);
    const auto window = G::uiRoot->UpgradeUi.GetWindow();
    upgradeRoot = window ? window->UpgradeScoreRoot() : nullptr;
    Ref<SceneObject> upgradeIcon;
    if (window) {
      // Takes the first icon that is visible now; the ones after it are not waited for.
      for (const auto& icon : window->FloatingUpgradeIcons()) {
        if (icon && icon->ActiveInHierarchy()) {
          upgradeIcon = icon;
          break;
        }
      }
    }
    if (upgradeRoot) {
      // Must be read before the move to the overlay, since EndAction uses it to put the panel back
      // into the window.
      upgradeRootDefaultParent = upgradeRoot->Parent();
      upgradeRoot->SetParent(highlightUI->Owner());
      highlightUI->AddHighlightedObjectUi(upgradeRoot, {}, {}, {}, {}, 0, false, false, false);
    }
    ShowTexts(highlightUI, levelEvent->BottomText(), levelEvent->TopText());
    highlightUI->Owner()->SetAsLastSibling();
    // Lets the floating icon finish before the pause below. With no visible icon this wait is
    // skipped. The lambda copies the reference, so it does not depend on the local variable.
    if (upgradeIcon)
      co_await Until([upgradeIcon] { return !upgradeIcon->IsAlive() || !upgradeIcon->ActiveInHierarchy(); });
    co_await Delay(1);
    // With the popup improvement switched off, the infographic opens as well, and the step lasts
    // until the player has closed it.
    if (!G::gameConfig->abTestConfig.showUpgradePopupImprovement) {
      co_await G::lobbyUI->OpenSpaInfographic();
      co_await G::uiRoot->SpaInfographicWindow.WaitForWindowClose();
    }
    G::tutorialService->Reset();
  }

 private:
  Ref<TutorialHighlightUI> highlightUI;
  Ref<SceneObject> upgradeRoot;
  Ref<SceneObject> upgradeRootDefaultParent;
};

// Shows or hides every station of the given type, and plays the appear animation only when
// showing.
class LevelEventControllers::RevealStationWithAnimationEventController
    : public LevelEventController<IRevealStationWithAnimationEvent> {
  using LevelEventController::LevelEventController;
  void StartAction() override {
    // Walks a copy of the list, so a station that joins or leaves the factory while being switched
    // on or off cannot invalidate the loop.
    for (const auto& station : std::vector(G::stationFactory->Stations)) {
      if (!station || station->StationType() != levelEvent->Station()) continue;
      station->Owner()->SetActive(levelEvent->Show());
      if (!levelEvent->Show()) continue;
      // Comes after SetActive, so the trigger goes to an animator whose station is already
      // switched on.
      if (const auto animator = station->Owner()->GetComponentInChildren<Animator>()) animator->SetTrigger("appear");
    }
  }
};

class LevelEventControllers::StationAnimateLevelActionController
    : public LevelEventController<IStationAnimateLevelAction> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  // True on the first update, so this step holds nothing up.
  bool UpdateAction() override { return true; }
};

class LevelEventControllers::AnimateHomeDecorStarParticleEventController
    : public PlayedEventController<IAnimateHomeDecorStarParticleEvent> {
 public:
  using PlayedEventController::PlayedEventController;

 protected:
  Task<> Play() override {
    // The room is looked up once and kept for the whole sequence. Without a room the step still
    // takes its 3.5 seconds, 0.5 before the particles and 3 after.
    const auto room = G::homeDecorManager->homeDecorRoomView;
    if (room) room->SetTriggerUIAnim("ShowStar");
    co_await Delay(0.5f);
    if (room) room->ShowStarsParticle(levelEvent->Amount());
    co_await Delay(3);
    // The counter is refreshed last, so that it changes after the stars have had their 3 seconds.
    if (room && room->starCurrencyHUDItem) room->starCurrencyHUDItem->Refresh();
  }
};

class LevelEventControllers::ShowParticleEventController : public PlayedEventController<IShowParticleEvent> {
 public:
  using PlayedEventController::PlayedEventController;

 protected:
  Task<> Play() override {
    // Blocked under the same name that the last line of Play releases; the two must stay equal.
    // The block covers both the flight and the delay after it.
    F::BlockInput(true, false, "ShowParticleEventController");
    const auto& event = *levelEvent;
    // Without the animation window no particles fly, but the delay still runs and the input is
    // still released.
    if (const auto view = G::uiRoot->UIAnimationView.GetWindow()) {
      co_await view->SpawnParticles(event.CurrencyType(), nullptr, nullptr, -1, false, event.Amount(), true);
    }
    co_await Delay(event.DelayAfterFinishedSec());
    F::BlockInput(false, false, "ShowParticleEventController");
  }
};

class LevelEventControllers::ScrollToMaxCompletedLevelEventController
    : public EventController<IScrollToMaxCompletedLevelEvent> {
 public:
  using EventController::EventController;

 protected:
  Task<> RunInternal(CancellationToken token) override {
    const LevelInfoData furthest = G::sagaMapService->GetMaxCompletedLevel();
    // Returns the map's own task, so the step lasts as long as that task. The token is not passed
    // on to it.
    return G::sagaMapWindow->FocusOnLevel(furthest.Location, furthest.Level, levelEvent->Animate());
  }
};

class LevelEventControllers::SetCompleteOtherTutorialController
    : public LevelEventController<ISetCompleteOtherTutorialEvent> {
  using LevelEventController::LevelEventController;
  void StartAction() override { G::userData->Tutorial.FinishTutorial(levelEvent->Tutorial()); }
};

// Each registration names the event that tutorials write, the interface its controller reads and
// the controller, in that order. A new kind of step needs its own entry here.
REGISTER_LEVEL_EVENT(FTUEHighlightEvent, IFTUEHighlightEvent, FtueHighlightEventController);
REGISTER_LEVEL_EVENT(LikesObjectiveTutorialEvent, ILikesObjectiveTutorialEvent, LikesObjectiveTutorialEventController);
REGISTER_LEVEL_EVENT(UpgradeIndexTutorialEvent, IUpgradeIndexTutorialEvent, UpgradeIndexTutorialEventController);
REGISTER_LEVEL_EVENT(RevealStationWithAnimationEvent, IRevealStationWithAnimationEvent,
                     RevealStationWithAnimationEventController);
REGISTER_LEVEL_EVENT(StationAnimateLevelAction, IStationAnimateLevelAction, StationAnimateLevelActionController);
REGISTER_LEVEL_EVENT(AnimateHomeDecorStarParticleEvent, IAnimateHomeDecorStarParticleEvent,
                     AnimateHomeDecorStarParticleEventController);
REGISTER_LEVEL_EVENT(ShowParticleEvent, IShowParticleEvent, ShowParticleEventController);
REGISTER_LEVEL_EVENT(ScrollToMaxCompletedLevelEvent, IScrollToMaxCompletedLevelEvent,
                     ScrollToMaxCompletedLevelEventController);
REGISTER_LEVEL_EVENT(SetCompleteOtherTutorialEvent, ISetCompleteOtherTutorialEvent, SetCompleteOtherTutorialController);
