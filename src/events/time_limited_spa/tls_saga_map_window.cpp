/*
 * Drives the event map's window from its opening to the claim of a chest. The scroller signals a
 * loaded map page, and the handler collects its pins and chests into the two lists that the rest
 * of the code searches or indexes. Show refreshes these from the saved progress while a detached
 * opening sequence places the map, then runs a first-visit lesson if one is due. Claims and
 * lessons are long coroutines that take turns with the player by blocking and releasing input, and
 * they freeze the scroller or its zoom meanwhile. A flag for the running opening keeps a claim or
 * the daily income lesson from moving the map at the same time.
 */
#include "events/time_limited_spa/tls_saga_map_window.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "events/time_limited_spa/time_limited_spa_daily_income_popup.h"
#include "events/time_limited_spa/time_limited_spa_daily_income_view.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_pre_level_popup.h"
#include "events/time_limited_spa/tls_saga_map_chest_view.h"
#include "events/time_limited_spa/tls_saga_map_object_progress.h"
#include "events/time_limited_spa/tls_saga_map_scroller.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_spa_view.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_sequence.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/interface_events.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/auto_surfacing_popup_type.h"
#include "ui/lobby/popup_auto_surface_manager.h"

REGISTER_CLASS(TLSSagaMapWindow, UIView);

namespace {

// These are waits in seconds, except kMiddleZoom, which is a zoom scale, and kEndingZoomSeconds,
// which is how long a zoom takes.
constexpr float kOpeningPause = 0.1f;
constexpr float kDailyIncomePause = 2;
constexpr float kBeforeChestClaim = 0.5f;
constexpr float kMiddleZoom = 0.75f;
constexpr float kAfterReveal = 2;
// Shorter than the one-second zooms it follows, and ZoomTo is not awaited, so the next step starts
// before the zoom's time is up.
constexpr float kAfterZoom = 0.5f;
constexpr float kEndingZoomSeconds = 1;
constexpr float kBeforeEnding = 1;
constexpr float kEndingSeconds = 5.5f;
// Each sequence passes its own name to BlockInput both to block and to release, so the two calls
// must keep using the same one.
constexpr const char* kClaimCaller = "AnimateClaimNextChest";
constexpr const char* kIntroCaller = "ShowFTUEIntro";
constexpr const char* kDailyIncomeCaller = "ShowFTUEDailyIncome";
constexpr float kIntroPause = 0.5f;
constexpr float kIntroZoomWait = 2;
constexpr float kIntroAfterReveal = 1;
constexpr int kIntroLevels = 5;  // Whatever the block's size.

TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }
// Returns a reference, so a flag set through it changes the event's data itself and not a copy.
TimeLimitedSpaData& Saved() { return TimeLimitedSpaManager::Data(); }

bool SplashShowing() { return G::sceneLoader->IsSplashShowing(); }

}  // namespace

// Subscribes before a map page is loaded, because the handler is what fills levelViews, chestViews
// and cacheLandItem.
void TLSSagaMapWindow::OnCreated() {
  mapScroller->OnNewElementAdded.Add(this, &TLSSagaMapWindow::OnNewElementAdded);
  levelViews.clear();
  chestViews.clear();
}

Task<bool> TLSSagaMapWindow::Show() {
  const bool valid = co_await UIView::Show();
  // The window can be destroyed during the wait, and from here on its members are used.
  if (!IsAlive()) co_return valid;
  const bool chestClaimable = EventSpa().IsCurrentChestClaimable();
  const bool introShown = Saved().hasShownFTUEIntro;
  // A claimable chest puts the lesson off: the claim sequence checks for it again at its own end.
  const bool dailyIncomeDue = !Saved().hasShownFTUEDailyIncome && !chestClaimable && EventSpa().IsDailyIncomeUnlocked();
  if (valid) {
    // Detached, so the refresh and the lessons below do not wait for it. When a lesson is due the
    // opening is told not to focus on a level, which leaves the closing in to the lesson.
    Detach(ShowOpeningLocation(introShown && !dailyIncomeDue));
    G::tutorialAgentRegistry->Register(Ref<Object>(this));
    RefreshSagaMap(false);
    if (!EventSpa().AllLevelCleared()) {
      // With chest 1 claimed and blocks of 5, next is 2, and the pins at indices 10 to 14 are
      // hidden, which are levels 11 to 15.
      const int next = Saved().chestClaimedId + 1;
      const int block = EventSpa().levelMilestoneCheckpoint;
      // The block that the claimable chest opens is revealed by its claim.
      if (EventSpa().IsChestClaimable(next)) HidePins(next * block, next * block + block - 1);
    }
    if (cacheLandItem) {
      for (const auto& spa : cacheLandItem->sagaMapSpaViews) spa->SetUp();
    }
  }
  if (!introShown) {
    const bool shown = co_await ShowFTUEIntro();
    if (!IsAlive()) co_return valid;
    // Set after a lesson that ran to its end; one that returned false leaves the flag unset.
    if (shown) Saved().hasShownFTUEIntro = true;
  }
  // The lesson is started only when due, and uses the answer taken before the intro ran.
  if (dailyIncomeDue && co_await ShowFTUEDailyIncome()) Saved().hasShownFTUEDailyIncome = true;
  co_return valid;
}

// The caller's arguments are ignored: the base always gets false and true. A hide that is refused
// leaves the window registered with the tutorials; otherwise it is unregistered one frame later.
Task<bool> TLSSagaMapWindow::Hide(bool, bool) {
  const bool hidden = co_await UIView::Hide(false, true);
  if (hidden) {
    co_await NextFrame();
    G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  }
  co_return hidden;
}

// The view data is ignored, since the map has a single page. The loading object goes once the
// scroller has set its opening location.
Task<> TLSSagaMapWindow::SetUp(ViewData) {
  co_await mapScroller->SetOpeningLocation();
  if (loadingObject) loadingObject->SetActive(false);
}

Task<> TLSSagaMapWindow::ShowOpeningLocation(bool focusToLevel) {
  // Keeps to the last level when the saved one has run past it: a currentLevel of 41 with a
  // totalLevel of 40 gives 40.
  const int focusLevel = std::min(Saved().currentLevel, EventSpa().totalLevel);
  // RunChestClaim and RunDailyIncomeLesson wait for this to turn false before they move the map.
  isShowingOpeningLocationAnimation = true;
  co_await SetUp({.Location = 0});
  co_await Delay(kOpeningPause);
  co_await F::SagaMapWindowLoaded();
  const auto pin = GetLevelView(0, focusLevel);
  // The map is placed before the wait for the splash, either zoomed out, to close in afterwards,
  // or directly at the pin without animation.
  if (zoomToCurrentLevel) {
    mapScroller->SetToStartZoomOut();
  } else if (pin) {
    mapScroller->ZoomTo(pin->Owner(), mapScroller->defaultZoomScale, 1, false);
  }
  co_await Until(std::not_fn(SplashShowing));
  if (focusToLevel && IsAlive()) {
    // Income ready to claim takes precedence over the level. Without zoomToCurrentLevel the map
    // then stays where it was placed above.
    const bool income = EventSpa().IsDailyIncomeUnlocked() && EventSpa().IsDailyIncomeClaimable();
    if (income && cacheLandItem && cacheLandItem->tlsDailyIncome) {
      if (zoomToCurrentLevel) {
        mapScroller->ZoomTo(cacheLandItem->tlsDailyIncome->Owner(), mapScroller->defaultZoomScale,
                            DURATION_ZOOM_TO_LEVEL, true);
        // Outlasts the zoom of 1.5 seconds, so the opening does not count as finished while the
        // map still moves.
        co_await Delay(kDailyIncomePause);
      }
    } else if (!income && pin) {
      mapScroller->ZoomTo(pin->Owner(), mapScroller->defaultZoomScale, DURATION_ZOOM_TO_LEVEL, zoomToCurrentLevel);
      if (zoomToCurrentLevel) co_await Delay(DURATION_ZOOM_TO_LEVEL);
    }
  }
  isShowingOpeningLocationAnimation = false;
}

// Pins and chests already known are skipped, so a repeated signal for the same page adds nothing.
// The page must list its pins in level order, because other methods index levelViews on the rule
// that level n stands at n - 1.
void TLSSagaMapWindow::OnNewElementAdded(Ref<SagaMapLocationView> landItem) {
  for (const auto& pin : landItem->LevelViews) {
    if (!pin || GetLevelView(pin->Location, pin->Level)) continue;
    pin->SetUp();
    if (landItem->tooltipContainerTarget) pin->SetTooltipContainer(landItem->tooltipContainerTarget);
    levelViews.push_back(pin);
  }
  for (const auto& chest : landItem->TLSChestViews) {
    if (!chest || GetChestView(chest->chestId)) continue;
    chest->Setup();
    chestViews.push_back(chest);
  }
  cacheLandItem = landItem;
  // Comes last because it reads both the collected pins and cacheLandItem.
  CheckTlsMapCompleted();
}

// Destroys the pins and chests along with their scene objects and forgets the page. Until another
// page is signalled, lookups return null and IsOpen answers false.
void TLSSagaMapWindow::ResetMap() {
  for (const auto& pin : levelViews) {
    if (pin) Destroy(pin->Owner());
  }
  levelViews.clear();
  for (const auto& chest : chestViews) {
    if (chest) Destroy(chest->Owner());
  }
  chestViews.clear();
  cacheLandItem = nullptr;
  mapScroller->ResetMapScroller();
}

// In the claim state the pins, milestone marks and growing objects are left alone, so that
// RunChestClaim can reveal them step by step; chests, the ending and the daily income are
// refreshed either way.
void TLSSagaMapWindow::RefreshSagaMap(bool isClaimChestState) {
  if (!isClaimChestState) {
    for (const auto& pin : levelViews) pin->SetUp();
  }
  for (const auto& chest : chestViews) chest->Setup();
  if (!cacheLandItem) return;
  if (!isClaimChestState) {
    // With reached at 2, marks 0 to 2 are lit and the objects take look 2. While that chest is
    // pending, marks 0 and 1 are lit and the look is 1.
    const int reached = EventSpa().GetCurrentMilestoneLevelIndex();
    const bool pending = EventSpa().IsCurrentChestClaimable();
    for (int k = 0; k < std::ssize(cacheLandItem->visualProgress); ++k) {
      if (const auto& mark = cacheLandItem->visualProgress[k]) mark->SetActive(pending ? k < reached : k <= reached);
    }
    // A milestone whose chest still waits is not reached yet: its looks come with the claim.
    ShowObjectProgress(pending ? reached - 1 : reached);
  }
  CheckTlsMapCompleted();
  // An ending that has already played goes to its final state; the claim uses "changing" to play
  // it.
  if (Saved().hasShownCompletedRootEndingAnimation && cacheLandItem->animRootEnding) {
    cacheLandItem->animRootEnding->SetTrigger("after");
  }
  if (cacheLandItem->tlsDailyIncome) cacheLandItem->tlsDailyIncome->RefreshState(true);
}

// Chooses between the page's two ending pictures: the first once some pin is Active or the first
// pin is Current, otherwise the second. An empty pin list gives the second, and a missing sprite
// leaves the picture as it is.
void TLSSagaMapWindow::CheckTlsMapCompleted() {
  bool passed = false;
  for (size_t i = 0; i < levelViews.size(); ++i) {
    const LevelDisplayType type = levelViews[i]->viewData.DisplayType;
    // Current counts for the first pin alone; a later pin that is Current does not decide the
    // picture.
    if (type == LevelDisplayType::Active || (i == 0 && type == LevelDisplayType::Current)) {
      passed = true;
      break;
    }
  }
  if (!cacheLandItem || !cacheLandItem->imgEnding) return;
  const auto& sprite = passed ? cacheLandItem->endingSprite1 : cacheLandItem->endingSprite2;
  if (sprite) cacheLandItem->imgEnding->sprite = sprite;
}

// Levels count from 0 here and from 1 on the pins, so Level 4 looks for the pin of level 5. The
// zoom branch takes location 0 whatever levelInfo says, and waits the full zoom time even when no
// pin is found.
Task<> TLSSagaMapWindow::FocusOnLevel(LevelInfoData levelInfo, bool zoom) {
  if (!zoom) co_return co_await FocusOnLevel(levelInfo.Location, levelInfo.Level, true);
  if (const auto pin = GetLevelView(0, levelInfo.Level + 1)) {
    mapScroller->ZoomTo(pin->Owner(), 1, DURATION_ZOOM_TO_LEVEL, true);
  }
  co_await Delay(DURATION_ZOOM_TO_LEVEL);
}

Task<> TLSSagaMapWindow::FocusOnLevel(int location, int level, bool animate) {
  const auto pin = GetLevelView(location, level + 1);
  if (!pin) co_return;
  // A claimable chest shifts the focus by its own offset, -260 unless the scene sets another.
  const float offset = EventSpa().IsCurrentChestClaimable() ? chestFocusOffset : focusOffset;
  if (animate) {
    co_await mapScroller->FocusOnElement(pin->Owner(), focusTime, offset, false);
  } else {
    mapScroller->FocusOnElement(pin->Owner(), offset, false);
  }
}

Task<> TLSSagaMapWindow::AnimateTLSCompletedLevelView() {
  co_await Until([] { return !G::sceneLoader->IsFadeShowing(); });
  // The level just won is the one before currentLevel, and pins are indexed from 0: at
  // currentLevel 6 that is level 5, at index 4. At level 1 the index is -1 and nothing plays.
  const int index = Saved().currentLevel - 2;
  if (index < 0 || index >= std::ssize(levelViews)) co_return;
  if (const auto& badge = levelViews[index]->levelCompleteAnimator) badge->SetTrigger("Show");
  G::audioPlayer->PlayClip(AudioType::minigame_affirmation);
}

Task<> TLSSagaMapWindow::AnimateClaimNextChest(int chestId) {
  // Sets the flag and reads its old value in one step, so a call during a running claim returns at
  // once.
  if (std::exchange(claimRunning, true)) co_return;
  try {
    co_await RunChestClaim(chestId);
  } catch (...) {
    // A claim can stop at a point where input is blocked and the zoom frozen, so both are released
    // before the failure is passed on.
    claimRunning = false;
    mapScroller->FreezeZoom = false;
    F::BlockInput(false, false, kClaimCaller);
    throw;
  }
  claimRunning = false;
}

// Hides the block the chest opens, runs the claim's windows, then reveals the block and moves to
// its first level. The ending, an offer, and a lesson or the next level follow when they are due.
Task<> TLSSagaMapWindow::RunChestClaim(int chestId) {
  TimeLimitedSpaManager& eventSpa = EventSpa();
  const int block = eventSpa.levelMilestoneCheckpoint;
  // Chest 2 with blocks of 5 gives 10 to 14, the indices of levels 11 to 15, which is the block
  // after the chest.
  const int start = chestId * block, end = start + block - 1;
  F::BlockInput(true, false, kClaimCaller);
  mapScroller->FreezeZoom = true;
  HidePins(start, end);
  // The opening also moves the map, so the claim waits for it with input blocked.
  co_await Until([this] { return !isShowingOpeningLocationAnimation; });
  // Input is given back for the claim's windows and blocked again once they have closed.
  F::BlockInput(false, false, kClaimCaller);
  if (const auto chest = GetChestView(chestId)) Detach(chest->PlayClaimAnimation());
  co_await Delay(kBeforeChestClaim);
  co_await eventSpa.TrySagaChestClaimFlow(chestId);
  co_await G::uiRoot->MapChestClaim.WaitForWindowClose();
  F::BlockInput(true, false, kClaimCaller);
  RefreshSagaMap(true);

  // The middle of the new block: a start of 10 and a block of 5 give level 13, between 11 and 15.
  if (const auto middle = GetLevelView(0, start + block / 2 + 1)) {
    mapScroller->ZoomTo(middle->Owner(), kMiddleZoom, 1, true);
    co_await Delay(kAfterZoom);
  }
  // The last chest has no pins after it, so there is nothing to reveal.
  if (start < std::ssize(levelViews)) {
    co_await AnimateLevelViews(start, end);
    // Read after the claim flow. This mark and look are the ones RefreshSagaMap held back while
    // the chest was pending.
    const int reached = eventSpa.GetCurrentMilestoneLevelIndex();
    if (cacheLandItem && reached < std::ssize(cacheLandItem->visualProgress)) {
      if (const auto& mark = cacheLandItem->visualProgress[reached]) mark->SetActive(true);
    }
    ShowObjectProgress(reached);
    if (eventSpa.tlsSFXPopup) G::audioPlayer->PlayClip(eventSpa.tlsSFXPopup);
    co_await Delay(kAfterReveal);
  }
  const int focusLevel = start + 1;
  if (const auto first = GetLevelView(0, focusLevel)) {
    mapScroller->ZoomTo(first->Owner(), 1, 1, true);
    co_await Delay(kAfterZoom);
  }

  TimeLimitedSpaData& saved = Saved();
  if (saved.hasCompleted && !saved.hasShownCompletedRootEndingAnimation && cacheLandItem) {
    if (cacheLandItem->rtEndingZoomReference)
      mapScroller->ZoomTo(cacheLandItem->rtEndingZoomReference, 1, kEndingZoomSeconds, true);
    co_await Delay(kBeforeEnding);
    // The page is checked again because it may have been reset during the wait.
    if (cacheLandItem && cacheLandItem->animRootEnding) cacheLandItem->animRootEnding->SetTrigger("changing");
    // From now on RefreshSagaMap shows the finished ending, and a later claim does not replay it.
    saved.hasShownCompletedRootEndingAnimation = true;
    G::audioPlayer->PlayClip(AudioType::managerbundle_popup);
    co_await Delay(kEndingSeconds);
    F::BlockInput(false, false, kClaimCaller);
    G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Completed);
  } else {
    F::BlockInput(false, false, kClaimCaller);
  }

  // Compares the first level of the newly opened block, so the offer appears when its block opens.
  if (focusLevel == G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel) {
    eventSpa.CheckTlsOffer();
    if (eventSpa.IsTlsOfferActive() && G::uiRoot->ShowSpecialOfferTimeLimitedSpa()) {
      // Marked as shown only if it really opened, which tells the automatic popups that this one
      // has had its turn.
      G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::TLSOffer);
    }
    co_await Until([] { return !G::popupHandler->HasAnyOpenPopups(); });
  }

  // A lesson that fails returns false and falls through to the branch below, so the player is
  // still taken to the level.
  if (!saved.hasShownFTUEDailyIncome && eventSpa.IsDailyIncomeUnlocked() && co_await ShowFTUEDailyIncome()) {
    saved.hasShownFTUEDailyIncome = true;
  } else if (!eventSpa.AllLevelCleared()) {
    // The handler is given the level counted from 0, hence currentLevel - 1.
    G::sagaMapHandler->OnLevelClicked(LevelInfoData(0, saved.currentLevel - 1, 0), Boost::None, false);
  }
  mapScroller->FreezeZoom = false;
}

void TLSSagaMapWindow::ShowObjectProgress(int milestoneIndex) {
  if (!cacheLandItem) return;
  for (const auto& thing : cacheLandItem->Owner()->GetComponentsInChildren<TLSSagaMapObjectProgress>(true))
    thing->SetVisualProgression(milestoneIndex);
}

// Both ends are indices and included, and the range is cut off at the end of the list. The delay
// comes before each pin, so five pins take about one second.
Task<> TLSSagaMapWindow::AnimateLevelViews(int start, int end) {
  if (start >= std::ssize(levelViews)) co_return;
  for (int index = start; index <= end && index < std::ssize(levelViews); ++index) {
    co_await Delay(DELAY_SHOW_LEVEL_VIEW);
    if (!IsAlive() || !levelViews[index]) co_return;
    // The pin was hidden earlier and has to be active before its appearance is played.
    levelViews[index]->SetActive(true);
    levelViews[index]->AnimateShow();
  }
}

// Takes indices with both ends included; a range past the last pin hides nothing.
void TLSSagaMapWindow::HidePins(int start, int end) {
  for (int index = start; index <= end && index < std::ssize(levelViews); ++index) levelViews[index]->SetActive(false);
}

void TLSSagaMapWindow::HideLevelViews() {
  for (const auto& pin : levelViews) pin->SetActive(false);
}

// Searches by the pin's own location and level, counted from 1, and not by its place in the list.
// Returns null when there is no match, which callers must check.
Ref<SagaMapLevelView> TLSSagaMapWindow::GetLevelView(int location, int level) const {
  const auto found = std::ranges::find_if(levelViews, [&](const Ref<SagaMapLevelView>& pin) {
    return pin && pin->Location == location && pin->Level == level;
  });
  return found == levelViews.end() ? nullptr : *found;
}

Ref<TLSSagaMapChestView> TLSSagaMapWindow::GetChestView(int chestId) const {
  const auto found =
      std::ranges::find_if(chestViews, [&](const auto& chest) { return chest && chest->chestId == chestId; });
  return found == chestViews.end() ? nullptr : *found;
}

// --- The first visit's lessons

Task<> TLSSagaMapWindow::RunTutorialEvent(Ref<ILevelEvent> event) {
  // The destroy token stops the step when the window goes. The controller is disposed on both ways
  // out, after a normal end and before a failure is passed on.
  const auto controller = G::levelEventControllers->GetController(event);
  try {
    co_await controller->Run(DestroyToken());
  } catch (...) {
    controller->Dispose();
    throw;
  }
  controller->Dispose();
}

Task<> TLSSagaMapWindow::RunDialog(Ref<DialogSequence> sequence, std::string copyKey) {
  // The key is written into the sequence itself, replacing that of its first line, so it is set
  // anew for each run.
  sequence->SetDialogCopyKey(0, std::move(copyKey));
  const auto dialog = New<DialogEvent>();
  dialog->isTutorialDialog = true;
  dialog->dialogSequence = sequence;
  co_await RunTutorialEvent(dialog);
}

// A lesson that fails gives the map back to the player, and says so only in the log: the next visit runs it again.
Task<bool> TLSSagaMapWindow::RunLesson(Task<> lesson, const char* caller, bool hidesInterface) {
  try {
    co_await std::move(lesson);
    co_return true;
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& failure) {
    Log::Warning("The event map's lesson {} stopped: {}", caller, failure.what());
  }
  // The lesson may have stopped at any step, so whatever it could have taken is given back: input,
  // the interface if it hides that, and the map's movement.
  F::BlockInput(false, false, caller);
  if (hidesInterface) F::HideUI(false);
  if (IsAlive()) mapScroller->Freeze = false;
  co_return false;
}

Task<bool> TLSSagaMapWindow::ShowFTUEIntro() {
  co_return co_await RunLesson(RunIntro(), kIntroCaller, /*hidesInterface=*/true);
}

// The first visit hides every pin, presents the map close up on the first level, reveals the first five one by one,
// and has the player tap the first into its pre-level window, where the blocks of five are explained.
Task<> TLSSagaMapWindow::RunIntro() {
  const std::string bundleId = EventSpa().currentEventBundleId();
  mapScroller->Freeze = true;
  // Blocked while the map moves or pins appear, and released where a dialog or a tap needs the
  // player.
  F::BlockInput(true, false, kIntroCaller);
  HideLevelViews();
  co_await Until(std::not_fn(SplashShowing), DestroyToken());
  F::HideUI(true);
  co_await Delay(kIntroPause, DestroyToken());
  if (const auto first = GetLevelView(0, 1))
    mapScroller->ZoomTo(first->Owner(), mapScroller->defaultZoomScale, DURATION_ZOOM_TO_LEVEL, true);
  // Longer than the 1.5 second zoom, so the map has arrived before the dialog begins.
  co_await Delay(kIntroZoomWait, DestroyToken());

  F::BlockInput(false, false, kIntroCaller);
  co_await RunDialog(dialogSequenceIntro, fmt::format("Tutorial_TLS_{}_Intro", bundleId));
  F::BlockInput(true, false, kIntroCaller);
  co_await AnimateLevelViews(0, kIntroLevels - 1);
  co_await Delay(kIntroAfterReveal, DestroyToken());
  F::BlockInput(false, false, kIntroCaller);
  // A window that opened over the map meanwhile would hide the level, and the lesson's veil its close button.
  co_await Until([] { return !G::popupHandler->HasAnyOpenPopups(); }, DestroyToken());
  co_await RunTutorialEvent(forceTapLevel);

  auto& preLevel = G::uiRoot->timeLimitedSpaPreLevelPopup;
  // The tap opens the popup in its own time, and its window is needed below for the highlight.
  co_await Until([&preLevel] { return preLevel.IsOpen(); }, DestroyToken());
  const auto popup = preLevel.GetWindow();
  TrySetActive(popup->rootHighlightFTUE, true);
  co_await RunDialog(dialogSequencePhase, fmt::format("Tutorial_TLS_{}_Phase", bundleId));
  TrySetActive(popup->rootHighlightFTUE, false);
  // Ends the lesson's hold after success; after a failure RunLesson does the same.
  F::HideUI(false);
  mapScroller->Freeze = false;
}

Task<bool> TLSSagaMapWindow::ShowFTUEDailyIncome() {
  co_return co_await RunLesson(RunDailyIncomeLesson(), kDailyIncomeCaller, /*hidesInterface=*/false);
}

// The day the income opens, the map closes in on its stall, has the player tap it, and explains its wait.
Task<> TLSSagaMapWindow::RunDailyIncomeLesson() {
  // Thrown before anything is blocked. RunLesson turns it into false, so the lesson is not saved
  // as shown.
  if (!cacheLandItem || !cacheLandItem->tlsDailyIncome) throw std::runtime_error("the map has no daily income");
  const std::string bundleId = ToLower(EventSpa().currentEventBundleId());
  F::BlockInput(true, false, kDailyIncomeCaller);
  co_await Until(std::not_fn(SplashShowing), DestroyToken());
  co_await Until([this] { return !isShowingOpeningLocationAnimation; }, DestroyToken());
  co_await Delay(kIntroPause, DestroyToken());
  F::BlockInput(false, false, kDailyIncomeCaller);

  F::BlockInput(true, false, kDailyIncomeCaller);
  // Checked again because the page may have been reset during the waits above.
  if (cacheLandItem && cacheLandItem->tlsDailyIncome) {
    mapScroller->ZoomTo(cacheLandItem->tlsDailyIncome->Owner(), mapScroller->defaultZoomScale, DURATION_ZOOM_TO_LEVEL,
                        true);
  }
  co_await Delay(kIntroZoomWait, DestroyToken());
  F::BlockInput(false, false, kDailyIncomeCaller);
  co_await RunDialog(dialogSequenceDailyIncomeStep1, fmt::format("Tutorial_TLS_{}_DailyIncome", bundleId));
  co_await Until([] { return !G::popupHandler->HasAnyOpenPopups(); }, DestroyToken());
  co_await RunTutorialEvent(forceTapDailyIncome);

  // Keeps further taps out until the popup is open and the second dialog can explain it.
  F::BlockInput(true, false, kDailyIncomeCaller);
  const auto& income = G::uiRoot->timeLimitedSpaDailyIncomePopup;
  co_await Until([&income] { return income.IsOpen(); }, DestroyToken());
  F::BlockInput(false, false, kDailyIncomeCaller);
  co_await RunDialog(dialogSequenceDailyIncomeStep2, fmt::format("Tutorial_TLS_{}_DailyIncome_Time", bundleId));
}

// Returns a copy, or an empty map while no page is loaded.
std::map<StationType, std::string> TLSSagaMapWindow::StationCustomerAnimations() const {
  return cacheLandItem ? cacheLandItem->tlsStationCustomerAnimationMap : std::map<StationType, std::string>{};
}

bool TLSSagaMapWindow::CanMatch(const std::string& address) const {
  return address.starts_with(kAddressPrefix) || address == TLS_SAGA_MAP_WINDOW;
}

// Answers for the window's own name alone, not for the prefix that CanMatch also accepts, and says
// open only once both pins and chests are present.
bool TLSSagaMapWindow::IsOpen(const std::string& address) const {
  return address == TLS_SAGA_MAP_WINDOW && !levelViews.empty() && !chestViews.empty();
}

Task<Ref<SceneObject>> TLSSagaMapWindow::GetTarget(std::string address) {
  // Whatever follows "/level" is ignored, and the tutorials get the first pin. An unknown address,
  // or a target that is not loaded yet, gives null.
  if (address.starts_with(std::string(kAddressPrefix) + "/level") && !levelViews.empty())
    co_return levelViews.front()->Owner();
  if (address.starts_with(std::string(kAddressPrefix) + "/daily_income") && cacheLandItem &&
      cacheLandItem->tlsDailyIncome) {
    co_return cacheLandItem->tlsDailyIncome->Owner();
  }
  co_return nullptr;
}
