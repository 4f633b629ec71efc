/*
 * Runs the window over an open room: slot marks, star and gem counters, the progress bar, dialogs,
 * reward flights, music and the placement reminder. Setup binds the window to the manager's
 * current room, Show resets and wires the controls, and OnUpdate drives the reminder and the star
 * count. Room state is read from HomeDecorManager and its save, while the room scene registers its
 * slots here and decides through RefreshSlots which marks appear. Several flags are shared with
 * the finished-room show, which waits on isShowDialog, holds the priority touch block and sets
 * freezeOnHideUI. Much of the work runs in detached coroutines, so the window is checked again, or
 * its DestroyToken passed, after waits.
 */
#include "meta/home_decor/home_decor_room_view.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/home_decor/ui/home_decor_shop_small_panel.h"
#include "meta/home_decor/ui/home_decor_slot_ui_view.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_sequence.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/location_loader_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorRoomView, UIView);

namespace {

constexpr char kAddress[] = "ui/home_decor_room_ui";
constexpr char kSlotAddress[] = "ui/home_decor_room_ui/slot/";
constexpr float kStarFlightSpeed = 3400;

HomeDecorManager& Manager() { return *G::homeDecorManager; }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }
void Track(const std::string& location) { G::gameSupport->trackingHandler->TrackHomeDecorUiPressed(location); }

void SetCopy(const Ref<Text>& text, std::string_view key) {
  if (text) text->SetText(Copy(key));
}

}  // namespace

// --- Set-up and showing

void HomeDecorRoomView::Setup() {
  PlayMainBGM();
  hideUIButtonState = HideUIButtonState::ShowProgressing;
  // A copy for this window's lifetime: Setup must run after the manager has chosen the room.
  houseInfoData = Manager().currentOpenedRoom;
  idleDurationToShowReminderInSec = G::gameConfig->homeDecorConfig.idleDurationToShowPlacementReminderInSec;
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t) { RenderGems(); });
  // A level's end holds every counter until the lobby has flown its gains in, and a player who comes home first would
  // see the stars from before the level, and from before the unlock: the lobby flies no stars, and the room counts
  // its own.
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Stars, false);
  G::currencyTweens->Watch(CurrencyType::Stars, this, [this](int64_t) { RenderStars(); });
  // Handlers are cleared before they are added, so setting the window up again does not make one
  // press act twice.
  buttonGems->onClick.Clear();
  buttonGems->onClick.Add(this, &HomeDecorRoomView::OnButtonGemPressed);
  roomFinishedAnimSkipButton->onClick.Clear();
  roomFinishedAnimSkipButton->onClick.Add(this, &HomeDecorRoomView::OnButtonSkipPressed);
  roomFinishedAnimSkipButton->Owner()->SetActive(false);
  G::currencyTweens->ResetAllValues();
  RefreshHideUIIcon();

  roomFinishedCutInTitleText->SetText(Manager().GetRoomName(houseInfoData));
  SetCopy(roomFinishedCutInDescText, "Result_Meta_Room_Completed_Title");
  SetCopy(roomFinishedCutInTapAnywhereText, "HUD_Gameplay_TapToContinue");
  SetCopy(roomFinishedAnimSkipText, "Result_Meta_Room_Button_Skip");
  SetCopy(roomProgressCompletedText, "Result_Meta_Room_Completed_Title");

  shouldShowNewRoomNotif = false;
  // A room that was already finished on entry gets no hand pointing at its slots.
  shouldShowReminder = !Manager().IsRoomMandatoryCompleted(houseInfoData.houseIndex, houseInfoData.roomIndex);
  touchBlocker->SetActive(false);
  // Lets tutorials find this window's buttons and marks through CanMatch and GetTarget; Unload
  // must undo it.
  G::tutorialAgentRegistry->Register(this);
}

// The panels and marks are switched off before the window appears, so nothing from an earlier
// showing flashes up. The controls are then wired and refreshed even if the base Show reports
// false, but the panel is initialised only on true.
Task<bool> HomeDecorRoomView::Show() {
  homeDecorShopSmallClosePanel->Owner()->SetActive(false);
  homeDecorShopSmallPanel->Owner()->SetActive(false);
  for (const auto& view : slotViews) view->Owner()->SetActive(false);
  const bool shown = co_await UIView::Show();
  if (!IsAlive()) co_return shown;
  if (shown) homeDecorShopSmallPanel->Init();
  SetUIVisible(true);
  starCurrencyHUDItem->Setup();
  RenderStars();
  RefreshGemsText();
  RefreshRoomProgressBar(false);
  rootCurrencies->SetActive(true);
  RefreshShopButtonNotification();

  const auto bind = [this](const Ref<CustomButton>& button, auto method) {
    button->onClick.Clear();
    button->onClick.Add(this, method);
  };
  bind(changeRoomButton, &HomeDecorRoomView::OnChangeRoomButtonClicked);
  bind(hideUiButton, &HomeDecorRoomView::OnHideButtonClicked);
  bind(sagaMapButton, &HomeDecorRoomView::OnSagaMapButtonClicked);
  bind(homeDecorShopSmallClosePanel, &HomeDecorRoomView::CancelAndCloseShopSmall);
  bind(infoButton, &HomeDecorRoomView::OnInfoButtonClicked);
  bind(homeDecorShopButton, &HomeDecorRoomView::OnHomeDecorShopButtonClicked);
  Detach(RunExteriorTransition());
  Detach(RefreshNewRoomNotification());
  co_return shown;
}

// Both arguments are ignored: the base is always called with the same pair. The hand and its idle
// time are reset after hiding, so the reminder starts counting afresh when the window returns.
Task<bool> HomeDecorRoomView::Hide(bool, bool) {
  const bool hidden = co_await UIView::Hide(false, true);
  if (hidden) co_await NextFrame();
  if (!IsAlive()) co_return hidden;
  handTapReminder->SetActive(false);
  idleDurationInSec = 0;
  co_return hidden;
}

// Switches the marks and the side buttons, not the currencies or the progress bar. Notifications
// are refreshed on the way in, since they may have changed while hidden.
void HomeDecorRoomView::SetUIVisible(bool visible) {
  slotViewContainer->SetActive(visible);
  rootHomeDecorShopButton->SetActive(visible);
  sagaMapButton->Owner()->SetActive(visible);
  changeRoomButton->Owner()->SetActive(visible);
  hideUiButton->Owner()->SetActive(visible);
  if (!visible) return;
  Detach(RefreshNewRoomNotification());
  RefreshShopButtonNotification();
}

// --- Slot marks

void HomeDecorRoomView::RegisterSlotView(Ref<HomeDecorFurnitureSlot> slotObj, int slotIndex, bool isMandatory) {
  Ref<HomeDecorSlotUIView> view;
  if (slotIndex < static_cast<int>(slotViews.size())) {
    view = slotViews[slotIndex];
  } else {
    view = Clone(slotViewPrefab, slotViewContainer);
    view->Owner()->name = fmt::format("SlotMark{}", slotIndex);
    slotViews.push_back(view);
  }
  view->Setup(std::move(slotObj), slotIndex, isMandatory);
  // A mark starts hidden; SetActiveSlotIcon shows it later.
  Detach(view->Hide(true, false));
}

Task<> HomeDecorRoomView::SetActiveSlotIcon(int slotIndex, bool active, bool animateHide) {
  // An index without a registered mark is ignored.
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slotViews.size())) co_return;
  const Ref<HomeDecorSlotUIView> view = slotViews[slotIndex];
  if (!active) {
    Detach(view->Hide(true, animateHide));
    co_return;
  }
  // Switched off for one frame before showing, so that a mark already on screen starts its
  // appearance anew. The window or the mark may go during that frame.
  view->Owner()->SetActive(false);
  co_await NextFrame();
  if (!view || !IsAlive()) co_return;
  Detach(view->Show());
  // With several notified marks, the last one shown becomes the target of the hand.
  if (view->rootNotification->ActiveSelf()) handTapReminderTargetSlotView = view;
  if (!view->isMandatory) Detach(ShowHomeDecorOptionalSlotTutorial());
}

// Switches the marks' objects directly, without the Show and Hide animations, and leaves empty
// slots alone.
void HomeDecorRoomView::SetActiveAllOccupiedSlotIcon(bool active) {
  for (const auto& view : slotViews) {
    if (view->slot && view->slot->IsOccupied()) view->Owner()->SetActive(active);
  }
}

void HomeDecorRoomView::RefreshSlotNotifications() {
  for (const auto& view : slotViews) view->RefreshNotification();
}

void HomeDecorRoomView::RefreshShopButtonNotification() {
  homeDecorShopButtonNotif->SetActive(Manager().shouldShowReminderNotifOnShopButton);
}

// The tooltip appears if three things hold: the open room is not the newest one,
// shouldShowNewRoomNotif is set, and the newest room is available. A player already in the newest
// room needs no pointer to it.
Task<> HomeDecorRoomView::RefreshNewRoomNotification() {
  const HomeDecorData& home = HomeDecorManager::Data();
  const bool show = !houseInfoData.IsEquals(home.lastUnlockedHouseInfo) && shouldShowNewRoomNotif &&
                    Manager().IsRoomAvailable(home.lastUnlockedHouseInfo);
  changeRoomTooltipAnim->Owner()->SetActive(show);
  changeRoomNotif->SetActive(show);
  if (!show) co_return;
  const bool newHouse = !home.hasVisitHouseOnce;
  const Ref<SceneObject> tooltip = changeRoomTooltipAnim->Owner();
  // The trigger is held back until the tooltip is active in the hierarchy, as a hidden parent may
  // still cover it. The wait also ends when the tooltip is gone.
  co_await Until([tooltip] { return !tooltip || tooltip->ActiveInHierarchy(); });
  if (!IsAlive()) co_return;
  // Looked up again after the wait, since the save may have been replaced meanwhile and the
  // earlier reference would be stale.
  const HomeDecorData& now = HomeDecorManager::Data();
  changeRoomTooltipText->SetText(newHouse ? Copy("HUD_Meta_Unlocked_House")
                                          : CopyUtil::Format(Copy("HUD_Meta_Unlocked_Room"), "0",
                                                             Manager().GetRoomName(now.lastUnlockedHouseInfo)));
  changeRoomTooltipAnim->SetTrigger("Show");
}

// The panel is set up for the slot before it is shown. Opening it counts as having seen the
// category's new furniture, so that notification is cleared.
void HomeDecorRoomView::OnSlotClicked(int slotIndex, std::string slotCategory, bool isPaint) {
  homeDecorShopSmallPanel->Setup(slotIndex, slotCategory, isPaint);
  Detach(homeDecorShopSmallPanel->Show());
  Manager().RemoveNewApplicableFurnitureNotif(slotCategory);
  G::gameSupport->trackingHandler->TrackHomeDecorSlotPressedUiInteraction(slotIndex);
}

void HomeDecorRoomView::CancelAndCloseShopSmall() { homeDecorShopSmallPanel->CancelAndClose(); }

// --- Counters and progress

void HomeDecorRoomView::RenderGems() {
  gemsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
}

namespace {

// True for a tutorial not yet begun as well as for one in progress.
bool LessonHidesFreeStars() {
  return G::userData->Tutorial.GetCurrentState(TutorialType::HomeDecorDecorate) != TutorialEntry::State::Finished;
}

}  // namespace

void HomeDecorRoomView::RenderStars() {
  int64_t stars = G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Stars).Value.Value();
  // The tutorial's free stars stay hidden until the tutorial that spends them is over; the count never goes below 0.
  starsHiddenByLesson = LessonHidesFreeStars();
  // During the lesson the real balance is used, not the animated value. If the gift were 100
  // stars, a balance of 120 would show 20, and a balance of 80 would show 0.
  if (starsHiddenByLesson) {
    stars = std::max<int64_t>(G::playerCurrencyService->GetCount(CurrencyType::Stars) -
                                  G::gameConfig->homeDecorConfig.tutorialFreeStarsAmount,
                              0);
  }
  starCurrencyHUDItem->Show(stars);
}

void HomeDecorRoomView::RefreshGemsText() {
  gemsText->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
}

// Animates only if asked to and if the count has changed since the last call; otherwise the bar
// and its completed mark are set at once. Going from 2 to 3 of 5 slots moves the share from 0.4 to
// 0.6, which is then scaled to the drawn part of the bar.
void HomeDecorRoomView::RefreshRoomProgressBar(bool animate) {
  const int applied = Manager().GetAppliedRoomSlotCount(Manager().currentOpenedRoom, true);
  const int mandatory = Manager().GetRoomSlotCount(Manager().currentOpenedRoom, true);
  const auto fill = [mandatory](int count) {
    // A room without mandatory slots shows a full bar, and the division by zero is avoided.
    const float share = mandatory > 0 ? static_cast<float>(count) / static_cast<float>(mandatory) : 1.0f;
    return share * TOTAL_VAL_PROGRESS_BAR + START_PROGRESS_BAR;
  };
  roomProgressText->SetText(fmt::format("{}/{}", applied, mandatory));
  const bool done = applied >= mandatory;
  if (applied != currAppliedSlotCount && animate) {
    roomProgressBar->fillAmount = fill(currAppliedSlotCount);
    // The completed mark waits for the bar to arrive. Its reference is captured by value and
    // checked, because the tween may end after the window has gone.
    Tweens::Fill(roomProgressBar, fill(applied), 1).OnComplete([completed = rootRoomProgressCompleted, done] {
      if (completed) completed->SetActive(done);
    });
  } else {
    roomProgressBar->fillAmount = fill(applied);
    rootRoomProgressCompleted->SetActive(done);
  }
  // Stored while the tween may still run, so the next animated call starts from this count.
  currAppliedSlotCount = applied;
}

// --- Dialogs

Task<> HomeDecorRoomView::RunDialog(std::string copyKey) {
  isShowDialog = true;
  if (!dialogEvent) {
    dialogEvent = New<DialogEvent>();
    dialogEvent->isTutorialDialog = true;
  }
  dialogSequence->SetDialogCopyKey(0, copyKey);
  dialogEvent->dialogSequence = dialogSequence;
  const auto controller = G::levelEventControllers->GetController(dialogEvent);
  try {
    co_await controller->Run(DestroyToken());
  } catch (const Cancelled&) {
  }
  controller->Dispose();
  isShowDialog = false;
}

// Welcomes the player to the newest room once. The very first room is skipped, and so is an older
// room opened again.
Task<> HomeDecorRoomView::ShowFirstTimeVisitRoomDialog() {
  HomeDecorData& home = HomeDecorManager::Data();
  const HouseInfoData room = Manager().currentOpenedRoom;
  const bool firstRoom = room.houseIndex == 0 && room.roomIndex == 0;
  if (firstRoom || !room.IsEquals(home.lastUnlockedHouseInfo) || home.hasVisitRoomOnce) co_return;
  // Marked before the dialog runs, so a second call during it does not start another.
  home.hasVisitRoomOnce = true;
  co_await RunDialog(fmt::format("Tutorial_Meta_Home_Intro_NewRoom_{}",
                                 Manager().GetGlobalRoomIndex(room.houseIndex, room.roomIndex)));
}

Task<> HomeDecorRoomView::ShowRoomCompletedDialog() {
  const HouseInfoData room = Manager().currentOpenedRoom;
  co_await RunDialog(fmt::format("Tutorial_Meta_Home_Feedback_FinalRoom_{}",
                                 Manager().GetGlobalRoomIndex(room.houseIndex, room.roomIndex)));
}

Task<> HomeDecorRoomView::ShowFurniturePlacementFeedbackDialog(std::string copyId) { co_await RunDialog(copyId); }

// Several optional marks can appear in one refresh and each asks for this lesson; the flag lets
// the first request through and drops the others while it waits.
Task<> HomeDecorRoomView::ShowHomeDecorOptionalSlotTutorial() {
  if (isShowingHomeDecorOptionalSlotTutorial) co_return;
  isShowingHomeDecorOptionalSlotTutorial = true;
  co_await Delay(1, DestroyToken());
  co_await Until([this] { return !isShowDialog; }, DestroyToken());
  // The room's first lessons come first: the slots show as the room opens, before its welcome has been said, and two
  // lessons on screen at once would each hide the other's words and finger. Once the first piece is placed, the slots
  // show again and ask once more; a lesson then still playing, as the one about that piece, is let finish.
  if (G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorDecorate, true)) {
    co_await Until([] { return !G::tutorialService->IsRunning(); }, DestroyToken());
    co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorOptionalSlot, DestroyToken());
  }
  isShowingHomeDecorOptionalSlotTutorial = false;
}

// --- Flights

void HomeDecorRoomView::ShowStarsParticle(int amount) {
  const auto flights = G::uiRoot->UIAnimationView.GetWindow();
  flights->SpawnSpecialParticles(SpecialParticleType::HomeDecorStars, amount, Vec3(0), starParticleTarget->Position(),
                                 starIconTarget, kStarFlightSpeed);
  G::audioPlayer->PlayClip(AudioType::gem_counting);
  // The window is passed as a parameter, not captured: the lambda is a temporary and its captures
  // would be gone after the first delay, while a parameter lives in the coroutine. The counter
  // refreshes after 1.75 seconds, once the stars have had time to land.
  Detach([](Ref<HomeDecorRoomView> view) -> Task<> {
    co_await Delay(1.5f);
    if (!view) co_return;
    if (view->starAnim) view->starAnim->SetTrigger("Add_Start");
    co_await Delay(0.25f);
    if (!view) co_return;
    if (view->starAnim) view->starAnim->SetTrigger("Add_End");
    view->starCurrencyHUDItem->Refresh();
  }(this));
}

// The gem text is brought up to the balance last, after the flight and the counter's pulse. This
// does not deposit anything; the reward must be claimed separately.
Task<> HomeDecorRoomView::ShowOptionalGemsRewardParticle(int amount) {
  co_await Delay(0.5f, DestroyToken());
  const auto flights = G::uiRoot->UIAnimationView.GetWindow();
  flights->SpawnSpecialParticles(SpecialParticleType::HomeDecorGems2d, amount, Vec3(0), gemParticleTarget->Position(),
                                 gemIconTarget);
  co_await Delay(1, DestroyToken());
  if (gemAnim) gemAnim->SetTrigger("Add_Start");
  co_await Delay(0.25f, DestroyToken());
  if (gemAnim) gemAnim->SetTrigger("Add_End");
  RefreshGemsText();
}

// --- Hiding for popups, input and music

void HomeDecorRoomView::OnHideUi(bool hideUi) {
  if (freezeOnHideUI) return;
  if (hideUi) {
    Detach(Hide(true, true));
    return;
  }
  Detach(UIView::Show());
  if (homeDecorShopSmallPanel->Owner()->ActiveSelf()) {
    homeDecorShopSmallPanel->SetTriggerUIAnim("Show");
    homeDecorShopSmallPanel->RefreshItems();
  }
}

void HomeDecorRoomView::OnRoomLoaded() {
  infoButtonImage->sprite =
      G::asset->GetSprite("home_decor_icon_homedecor_" + Manager().GetRoomCategory(houseInfoData));
}

void HomeDecorRoomView::PlayMainBGM() {
  // Does nothing if the main clip is already set, so repeated calls do not restart the music.
  if (!homeDecorBGMSource || homeDecorBGMSource->clip == homeDecorBGMClip) return;
  homeDecorBGMSource->clip = homeDecorBGMClip;
  homeDecorBGMSource->Play();
}

// Plays the finished-room clip for its length and then returns to the main music. Without that
// clip the main music simply goes on.
Task<> HomeDecorRoomView::PlayRoomCompletedBGM() {
  if (!homeDecorBGMSource || !homeDecorCompletedBGMClip) co_return;
  homeDecorBGMSource->clip = homeDecorCompletedBGMClip;
  homeDecorBGMSource->Play();
  co_await Delay(homeDecorCompletedBGMClip->Length(), DestroyToken());
  PlayMainBGM();
}

// A priority block is lifted only by a priority unblock. After (true, true), a panel's (false,
// false) changes nothing and (false, true) frees the input.
void HomeDecorRoomView::BlockHomeDecorInput(bool block, bool isPriority) {
  if (block) {
    touchBlocker->SetActive(true);
    if (isPriority) priorityTouchBlocker = true;
    return;
  }
  // A panel's unblock must not lift the block that a finished room's show holds.
  if (priorityTouchBlocker && !isPriority) return;
  touchBlocker->SetActive(false);
  priorityTouchBlocker = false;
}

// --- Buttons

void HomeDecorRoomView::OnButtonGemPressed() {
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::others, OpenShopReason::None);
  Track("gem_shop_enter");
}

// Raises a flag on the room and does not stop the animation itself; without a loaded room just the
// button disappears.
void HomeDecorRoomView::OnButtonSkipPressed() {
  roomFinishedAnimSkipButton->Owner()->SetActive(false);
  if (const auto room = Manager().currentRoomManager) room->skipRoomCompletedAnimation = true;
}

void HomeDecorRoomView::OnChangeRoomButtonClicked() {
  G::uiRoot->ShowHomeDecorRoomSelectionPopup();
  Track("room_list");
}

void HomeDecorRoomView::OnInfoButtonClicked() {
  G::uiRoot->ShowHomeDecorInfoPopup(Manager().currentOpenedRoom);
  Track("infographic_enter");
}

void HomeDecorRoomView::OnHomeDecorShopButtonClicked() {
  G::uiRoot->ShowHomeDecorShopPopup();
  Track("decor_shop_enter");
}

void HomeDecorRoomView::RefreshHideUIIcon() {
  const char* icon = hideUIButtonState == HideUIButtonState::ShowAll   ? "home_decor_icon_hide_2"
                     : hideUIButtonState == HideUIButtonState::HideAll ? "home_decor_icon_hide_3"
                                                                       : "home_decor_icon_hide";
  hideUIButtonIcon->sprite = G::asset->GetSprite(icon);
}

// Each press moves to the next state and wraps round at Count. The reminder's target is dropped
// first, since its mark may be hidden now; marks shown again can set a new one.
void HomeDecorRoomView::OnHideButtonClicked() {
  hideUIButtonState = static_cast<HideUIButtonState>((static_cast<int>(hideUIButtonState) + 1) %
                                                     static_cast<int>(HideUIButtonState::Count));
  handTapReminderTargetSlotView = nullptr;
  const auto room = Manager().currentRoomManager;
  switch (hideUIButtonState) {
    case HideUIButtonState::ShowProgressing:
      if (room) room->RefreshSlots();
      break;
    case HideUIButtonState::ShowAll:
      if (room) room->RefreshSlots();
      // Adds the marks of occupied slots to those that RefreshSlots has chosen.
      for (int i = 0; i < static_cast<int>(slotViews.size()); ++i) {
        if (slotViews[i]->slot && slotViews[i]->slot->IsOccupied()) Detach(SetActiveSlotIcon(i, true, true));
      }
      break;
    default:
      for (int i = 0; i < static_cast<int>(slotViews.size()); ++i) Detach(SetActiveSlotIcon(i, false, true));
      break;
  }
  RefreshHideUIIcon();
  Track("filter");
}

// Ignored unless the home is the current stage. The loader covers the screen before the scene
// changes and is lifted when loading ends. After GoToLobby the code uses the local loader and
// globals alone, as this window may be gone by then.
Task<> HomeDecorRoomView::OnSagaMapButtonClicked() {
  if (G::sceneLoader->StageType != StageType::HomeDecor) co_return;
  const auto loader = G::uiRoot->LocationLoader.GetWindow();
  co_await loader->ActivateAnimation(true);
  Detach(G::sceneLoader->GoToLobby(true, false));
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::BackFromHomeDecor);
  Track("hud_back");
  co_await Until([] { return !G::sceneLoader->IsLoading; });
  co_await loader->ActivateAnimation(false);
}

// --- Tutorials

bool HomeDecorRoomView::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

Task<Ref<SceneObject>> HomeDecorRoomView::GetTarget(std::string address) {
  // The text after the slot prefix is the index: "ui/home_decor_room_ui/slot/3" gives 3. It must
  // name a registered mark, because at() throws otherwise. "slot_optional" lacks the second slash
  // and falls through to the next test.
  if (const auto at = address.find(kSlotAddress); at != std::string::npos) {
    const int index = std::stoi(address.substr(at + std::strlen(kSlotAddress)));
    co_return slotViews.at(index)->Owner();
  }
  if (address == std::string(kAddress) + "/slot_optional") {
    // Gives the first optional mark on screen, or null when none is visible.
    for (const auto& view : slotViews) {
      if (!view->isMandatory && view->Owner()->ActiveInHierarchy()) co_return view->Owner();
    }
    co_return nullptr;
  }
  if (address == std::string(kAddress) + "/change_room") co_return changeRoomButton->Owner();
  co_return nullptr;
}

// Registrations are withdrawn before the object is destroyed, so tutorials are not offered a
// window that is gone.
void HomeDecorRoomView::Unload() {
  G::tutorialAgentRegistry->Unregister(this);
  if (homeDecorShopSmallPanel) G::tutorialAgentRegistry->Unregister(homeDecorShopSmallPanel);
  Destroy(Owner());
}

// --- Each frame

Task<> HomeDecorRoomView::RunExteriorTransition() {
  if (HomeDecorManager::Data().freeStarsGiven) co_return;
  const Ref<CanvasGroup> cover = exteriorTransitionCanvasGroup;
  cover->Owner()->SetActive(true);
  cover->alpha = 1;
  co_await Delay(0.5f, DestroyToken());
  co_await Tweens::Fade(cover, 0, 1);
  if (cover) cover->Owner()->SetActive(false);
}

void HomeDecorRoomView::OnUpdate() {
  // The lesson's end changes no balance, so no counter hears of it: the count shows its free stars from then on.
  if (starsHiddenByLesson && !LessonHidesFreeStars()) RenderStars();
  StepPlacementReminder();
}

// Shows a hand on the target mark after a spell without input. With a limit of 10 seconds, a touch
// at 9 puts the count back to 0 and the full 10 must pass again.
void HomeDecorRoomView::StepPlacementReminder() {
  const Ref<HomeDecorSlotUIView> target = handTapReminderTargetSlotView;
  if (!shouldShowReminder || !target) {
    if (handTapReminder->ActiveSelf()) handTapReminder->SetActive(false);
    return;
  }
  idleDurationInSec += Frame::DeltaTime();
  // A press, a running tutorial, the open shop panel or a dialog all count as activity and take
  // the hand away.
  if (Input::PointerHeld() || G::tutorialService->IsRunning() || homeDecorShopSmallPanel->Owner()->ActiveSelf() ||
      isShowDialog) {
    idleDurationInSec = 0;
    handTapReminder->SetActive(false);
  }
  if (!handTapReminder->ActiveSelf() && idleDurationInSec >= idleDurationToShowReminderInSec) {
    const Vec3 at = target->Owner()->LocalPosition();
    handTapReminder->SetLocalPosition(at);
    // The hand is mirrored for marks right of the centre, where x is above 0.
    handTapReminder->SetLocalScale(at.x > 0 ? Vec3(-1, 1, 1) : Vec3(1));
    handTapReminder->SetActive(true);
  }
}
