/*
 * Keeps the lobby's buttons, counters, badges and reminders in step with the player's progress,
 * for the normal map and the event spa's map alike. OnCreated wires the buttons and makes the
 * badge slots; Show(state) then stores the state in currState, picks the artwork and goes on to
 * Show(), which refreshes the widgets. DoTick does its slower work about once a second and the
 * rest on every frame. The play and upgrade buttons start detached tasks that move the map first,
 * so they ask StillShows before opening anything on it. A group of const methods foretells which
 * window or look comes next, following the same conditions as the play button.
 */
#include "ui/lobby/lobby_ui.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/download_indicator.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/free_gems_view.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/db/level_rows.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/branch_ahead.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/bingo/bingo_handler.h"
#include "events/bingo/bingo_window.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/cards_button.h"
#include "events/card_collection/collections_lobby_badge.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/endless_level/endless_level_hud.h"
#include "events/lottery_wheel/lottery_wheel_badge.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/spa_pass/special_event_badge_panel.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_offer_badge.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "framework/audio/audio_player.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/saga/next_spa_to_unlock_view.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/spa_infographic_window.h"
#include "meta/upgrades/upgrade_service.h"
#include "offers/chained_offer/chained_offer_badge.h"
#include "offers/no_ads/ads_offer_badge_view.h"
#include "offers/piggy_bank/piggy_lobby_badge.h"
#include "offers/premium_managers/manager_offer_badges.h"
#include "offers/scheduled_offers/scheduled_offer_badge.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/tutorials/tutorial_service.h"
#include "social/invite_friends_handler.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_lobby_badge.h"
#include "social/teams/teams_main_view.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lesson_pictures_ahead.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/settings_ui.h"
#include "ui/lobby/window_templates_ahead.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LobbyUI, UIView);

namespace {

// OnShow waits this long before it decides on the no-ads widget.
constexpr float kShowSettleSeconds = 0.1f;
// Sub-levels 0 to 2 of a hard level may turn the play button to its hard look; from 3 on it keeps
// the plain one.
constexpr int kLastSubLevelForHardLook = 2;

void OpenShopAt(ShopTab tab, ShopSource source, TrackingShopOpenSource openSource) {
  F::OpenShop(tab, source, openSource, OpenShopReason::None, {}, {}, false, 0, ShopType::PreShop, false);
}

// The next spa of this map, once its keys are earned, is claimed before anything more of the map is played.
bool IsEarnedOnThisMap(const SagaMapService& saga, int spa) {
  // The range and the map are tested before the key target is asked for. Reaching the target
  // exactly is enough: 12 keys earned against a target of 12 count as earned.
  return spa <= saga.GetMaxSpaId() && saga.IsSpaInCurrentMap(spa) &&
         saga.GetTotalChestKeysEarned() >= saga.GetSpaKeyTarget(spa);
}

// With 10 as the highest location, 9 claimed still leaves one to come, and 10 claimed leaves none.
bool AnotherSpaAfter(int claimed) { return G::locationSequenceData->GetLocationMax() >= claimed + 1; }

}  // namespace

void LobbyUI::OnCreated() {
  // Both background jobs carry the destroy token, which ties them to the life of this view.
  Detach(WindowTemplatesAhead::BuildWhileIdle(DestroyToken()));
  Detach(LessonPicturesAhead::MakeWhileResting(DestroyToken()));
  // Widgets used here without a check must be bound in the scene; those tested first may be absent
  // from a layout.
  upgradeButton->onClick.Add(this, &LobbyUI::OnUpgradeClicked);
  shopButton->onClick.Add([] { OpenShopAt(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon); });
  addGemsButton->onClick.Add([] { OpenShopAt(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar); });
  sagaMapButton->onClick.Add(this, &LobbyUI::OnSagaMapClicked);
  settingsButton->onClick.Add(this, &LobbyUI::OnSettingsClicked);
  if (friendsButton) friendsButton->onClick.Add(this, &LobbyUI::OnFriendsClicked);
  if (teamLobbyBadge) teamLobbyBadge->button->onClick.Add(this, &LobbyUI::OnTeamClicked);
  if (energyDisplayUI->infoButton) energyDisplayUI->infoButton->onClick.Add([] { F::OpenEnergyInfo(); });
  if (freeGemsButton) freeGemsButton->onClick.Add(this, &LobbyUI::OnFreeGemsClicked);
  if (cardsOpenButton) cardsOpenButton->onClick.Add(this, &LobbyUI::OnCardsClicked);
  playButton->onClick.Add(this, &LobbyUI::OnPlayButtonPressed);
  if (temporaryNoAdsDurationButton)
    temporaryNoAdsDurationButton->onClick.Add(this, &LobbyUI::OnTemporaryNoAdsDurationButtonClicked);

  // The slot count is fixed from here on, whatever the configuration says later.
  const auto& priorities = G::gameConfig->hudPriorityConfig;
  rightBadgesSortingLists.assign(priorities.rightSideHUDPriorities.size(), {});
  leftBadgesSortingLists.assign(priorities.leftSideHUDPriorities.size(), {});
  slotListsMade = true;

  // The counters start from the real balances. Later changes come through the watches that Show
  // makes, which follow the displayed values instead.
  coinsText->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Coins)));
  gemsText->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
  // The expired notice is asked for at creation, whereas the reminder that time is running out is
  // asked for by LobbyQueue::ShowLobby after its flows.
  CheckShowTemporaryNoAdsExpiredReminderTooltip();
}

void LobbyUI::SetShown(const OptionalRef<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// --- Showing

Task<bool> LobbyUI::Show(LobbyState state) {
  // The mini-game is looked up by an index counted from zero, so 12 unlocked levels ask about
  // index 11. The answer is kept for the play button and for the methods that foretell the next
  // window, and stands until a state is shown again.
  const int nextLevelIndex = G::sagaMapService->GetMaxTotalUnlockedLevel() - 1;
  currentLevelHasMiniGame = G::miniGameManager->CanShowMiniGame(nextLevelIndex, false, false);
  SetShown(playButtonMiniGameRibbon, currentLevelHasMiniGame);

  // The normal artwork is remembered on the first showing only, before any sprite is swapped.
  // Taken later, it could be the event's artwork, and the normal map would never get its own back.
  if (!defaultPanelCurrencyBGSprite) {
    defaultPanelCurrencyBGSprite = panelCurrencyBG->sprite;
    defaultCurrencyBGSprites.clear();
    for (const auto& background : currencyBGs) defaultCurrencyBGSprites.push_back(background->sprite);
  }
  // Show() below reads this member to choose the currency, the roots and the back button, so it
  // must be set before the hand-over.
  currState = state;
  if (state == LobbyState::TimeLimitedSpa) {
    panelCurrencyBG->sprite = G::asset->GetWorldSprite(panelCurrencyBGSpriteName);
    for (const auto& background : currencyBGs) background->sprite = G::asset->GetWorldSprite(currencyBGSpriteName);
    if (eventDecor) eventDecor->sprite = G::asset->GetWorldSprite(tlsDecorSpriteName);
    if (tlsPlayButtonDecor) tlsPlayButtonDecor->sprite = G::asset->GetWorldSprite(tlsPlayButtonDecorSpriteName);
    SetShown(timeLimitedSpaDecor, true);
    SetShown(timeLimitedSpaVignetteRoot, G::userData->timeLimitedSpaData.bundleId != "General1");
  } else {
    panelCurrencyBG->sprite = defaultPanelCurrencyBGSprite;
    // Both lengths bound the loop, so a background added after the defaults were remembered is
    // passed over instead of read out of range.
    for (size_t i = 0; i < currencyBGs.size() && i < defaultCurrencyBGSprites.size(); ++i) {
      currencyBGs[i]->sprite = defaultCurrencyBGSprites[i];
    }
    SetShown(timeLimitedSpaDecor, false);
  }
  co_return co_await Show();
}

Task<bool> LobbyUI::Show() {
  // If the base view refuses to show, nothing below happens, and the view is not registered for
  // tutorials.
  if (!co_await UIView::Show()) co_return false;
  // Hide takes this registration back, so the tutorials find the lobby's targets only between the
  // two.
  G::tutorialAgentRegistry->Register(this);
  UpdateEnergyDisplay();
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(true);

  const bool tls = currState == LobbyState::TimeLimitedSpa;
  sagaMapButtonRoot->SetActive(!tls);
  currencyEnergyRoot->SetActive(!tls);
  SetShown(timeLimitedSpaTimerRoot, tls);
  SetShown(timeLimitedSpaBackButtonRoot, tls);

  if (downloadIndicator) {
    // DoTick carries on from here: it moves the indicator while assets download and hides it when
    // they are done.
    if (G::asset->IsDownloadingAssets()) {
      downloadIndicator->Setup();
      Detach(downloadIndicator->Show());
    } else {
      Detach(downloadIndicator->Hide(true, false));
    }
  }
  SetupBadges();
  if (timeLimitedSpaBackButton) {
    // This runs on every showing. Without the clearing, handlers would pile up and one tap would
    // leave the event several times over.
    timeLimitedSpaBackButton->onClick.Clear();
    timeLimitedSpaBackButton->onClick.Add(this, &LobbyUI::OnTLSBackButtonClicked);
  }

  LevelInfoData focus;
  // The result can be ignored here because GetFocusLevel fills in a level even when it returns
  // false, namely the furthest completed one.
  GetFocusLevel(focus);
  // A level without a known difficulty counts as easy and so keeps the plain button.
  const LevelDifficulty difficulty = G::levelDataService->GetLevelDifficulty(focus).value_or(LevelDifficulty::Easy);
  const bool hardLevel = !G::sagaMapService->IsLevelLocked(focus) && focus.SubLevel <= kLastSubLevelForHardLook &&
                         (difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard);
  // Exactly one of the two images is active after these lines, and PlayInItsOtherLook relies on
  // that to find the other.
  playButtonImgHard->Owner()->SetActive(hardLevel);
  playButtonImg->Owner()->SetActive(!hardLevel);

  // One live watch per counter: a later showing replaces it, as the coins may now be the event spa's.
  coinsWatch.Dispose();
  gemsWatch.Dispose();
  coinsWatch = G::currencyTweens->Watch(tls ? CurrencyType::CoinsTLS : CurrencyType::Coins, this,
                                        [this](int64_t) { RenderCoins(); });
  gemsWatch = G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t) { RenderGems(); });
  // While rewards wait to fly in, the counters keep their old values so that the flight counts them up.
  if (!G::lobbyQueue->spawnCoinParticle && !G::lobbyQueue->spawnGemParticle) G::currencyTweens->ResetAllValues();
  G::dailyCalendarService->InitialCheck();

  SetCollectionsBadge();
  SetTeamBadge();
  SetUpgradeButton();
  SetUpNextSpaUnlockView();
  RefreshShopNotif();
  RefreshUpgradeNotif();
  RefreshTemporaryNoAdsHUD();
  if (homeDecorHUD) homeDecorHUD->Setup();
  if (collectionBookHud) collectionBookHud->Setup();
  Detach(G::lobbyQueue->CheckCollectionBookProgress());
  if (endlessLevelHUD) endlessLevelHUD->Setup();
  if (tlsHomeDecorHUDTooltipText) tlsHomeDecorHUDTooltipText->SetCopyKey("Popup_TLS_Reward_Button_Claim");
  co_return true;
}

// The no-ads widget is switched on or off here, after the showing has settled.
// RefreshTemporaryNoAdsHUD skips an inactive root, so a widget that has just been switched on gets
// its text from the next tick.
Task<> LobbyUI::OnShow() {
  co_await Delay(kShowSettleSeconds);
  SetupTemporaryNoAdsHUD();
}

Task<bool> LobbyUI::Hide(bool, bool) {
  // The caller's two arguments are not used: the base view gets the same pair whatever was asked.
  // A refused hide leaves the tutorial registration in place.
  if (!co_await UIView::Hide(false, true)) co_return false;
  co_await NextFrame();
  G::tutorialAgentRegistry->Unregister(this);
  co_return true;
}

void LobbyUI::OnHideUi(bool hideUi) {
  if (hideUi) {
    Detach(Hide(true, true));
  } else {
    // The stored state is passed back in, so a lobby hidden over the event's map returns with the
    // event's look and currency.
    Detach(Show(currState));
  }
}

// --- Ticking

void LobbyUI::DoTick(float dtSec) {
  // No time is counted while the lobby is inactive, so the idle reminder does not run on behind
  // another scene.
  if (!Owner()->ActiveInHierarchy()) return;
  // The buffer carries its remainder over instead of being reset, so the slow part keeps to one
  // step a second on average. A buffer of -0.01 becomes 0.99. After a long frame that leaves it at
  // -2, the next three frames each take a slow step and so catch up.
  if (updateBuffer <= 0) {
    TickFreeGemsCountdown();
    // Only a dark dot is looked at again here. Once lit it is left alone by the tick, and Show
    // works it out anew either way.
    if (!shopButtonNotification->ActiveSelf()) RefreshShopNotif();
    // The reminder counts one second for each call, so it belongs in the slow part and would run
    // far too fast outside it.
    StepTapToPlayReminder();
    if (timeLimitedSpaTimerRoot && timeLimitedSpaTimerRoot->ActiveSelf() && timeLimitedSpaTimerText) {
      timeLimitedSpaTimerText->Write(
          [span = G::timeLimitedSpaManager->GetTimeRemaining()] { return ToPrettySimpleTime(span); });
    }
    updateBuffer += 1;
    mapCovers.stale = true;
  }
  RefreshTemporaryNoAdsHUD();
  // The furniture widget ticks over the normal map only, although Show sets it up in either state.
  if (homeDecorHUD && currState == LobbyState::Normal) homeDecorHUD->DoTick();
  if (downloadIndicator && downloadIndicator->Owner()->ActiveSelf()) {
    if (G::asset->IsDownloadingAssets()) {
      downloadIndicator->DoTick();
    } else {
      // Once: forced again each frame, the fade would start over every frame and never end, and each frame would
      // leave one more wait for its end polling for the rest of the visit.
      Detach(downloadIndicator->Hide(false, true));
    }
  }
  if (endlessLevelHUD) endlessLevelHUD->DoTick();
  updateBuffer -= dtSec;
}

// --- The tap-to-play reminder

void LobbyUI::CheckTapToPlayReminder() {
  const auto& general = G::gameConfig->generalConfig;
  playButtonReminder->SetActive(false);
  playButtonReminderShown = false;
  // The full idle time is kept beside the running timer, because TurnOffTapToPlayReminder starts
  // the next wait from it.
  playButtonReminderMaxTimerSec = playButtonReminderTimerSec = general.tapToPlayReminderIdleInSec;
  playButtonReminderDisappearAfterSec = general.tapToPlayReminderDisappearInSec;
  if (G::levelDataStorage && G::levelDataStorage->isTLSSaga) {
    // The event counts its own levels and has an upper limit only; the lower limit and the chest
    // test belong to the normal map.
    shouldShowPlayButtonReminder = G::userData->timeLimitedSpaData.currentLevel < general.tapToPlayReminderLevelLimit;
  } else {
    const int unlocked = G::sagaMapService->GetMaxTotalUnlockedLevel();
    // The lower limit is included and the upper one is not: with limits of 10 and 30, the reminder
    // works from 10 to 29 unlocked levels. A chest ready to claim silences it, since Play would
    // then only lead to the chest.
    shouldShowPlayButtonReminder = unlocked >= general.preLevelPopupLevelLimit &&
                                   unlocked < general.tapToPlayReminderLevelLimit &&
                                   !G::sagaMapService->IsCurrentChestClaimable();
  }
}

void LobbyUI::TurnOffTapToPlayReminder() {
  playButtonReminder->SetActive(false);
  playButtonReminderShown = false;
  // The wait starts again at its full length, so the reminder returns after another idle stretch.
  playButtonReminderTimerSec = playButtonReminderMaxTimerSec;
}

void LobbyUI::StepTapToPlayReminder() {
  if (!shouldShowPlayButtonReminder) return;
  // A tutorial has the player's attention: the countdown stands still.
  if (G::tutorialService->IsRunning()) {
    // A reminder caught on screen by a tutorial goes away and will need a whole idle stretch
    // again; one still waiting keeps the time it had.
    if (playButtonReminderShown) TurnOffTapToPlayReminder();
    return;
  }
  // One timer serves both phases. With 5 seconds idle and 3 on screen, the fifth step shows the
  // reminder and sets the timer to 3, the eighth hides it and sets the timer to 5, and so on.
  playButtonReminderTimerSec -= 1;
  if (playButtonReminderTimerSec > 0) return;
  if (!playButtonReminderShown) {
    playButtonReminder->SetActive(true);
    playButtonReminderShown = true;
    playButtonReminderTimerSec = playButtonReminderDisappearAfterSec;
  } else {
    TurnOffTapToPlayReminder();
  }
}

// --- The play and upgrade buttons

void LobbyUI::OnPlayButtonPressed() { Detach(RunPlayButton()); }

// Returns whether there is a level to play, and writes focusLevel either way. Callers that open a
// level must heed the result, since after false the parameter holds the furthest completed level.
bool LobbyUI::GetFocusLevel(LevelInfoData& focusLevel) const {
  const SagaMapService& saga = *G::sagaMapService;
  focusLevel = saga.GetMaxCompletedLevel();
  // The furthest level is taken only while it is open, not finished, still has a key to give and
  // stands at its first sub-level. Otherwise the earliest level with a key left goes first, so
  // players are led back to keys they passed by.
  if (!saga.IsLevelLocked(focusLevel) && !saga.IsSubLevelCompleted(focusLevel) &&
      saga.IsLevelWithAnyUnclaimedChestKey(focusLevel) && focusLevel.SubLevel < 1) {
    return true;
  }
  if (const auto withKey = saga.FindEarliestLevelWithChestKey()) {
    focusLevel = *withKey;
    return true;
  }
  return false;
}

// The lobby brings the windows of the map that it shows only where that is the map to play, in its normal state.
bool LobbyUI::BringsTheMapsWindows() const {
  return currState == LobbyState::Normal && !currentLevelHasMiniGame &&
         G::sagaMapService->sagaMapId == G::userData->Progress.SageUnlockedMapId;
}

std::optional<LevelInfoData> LobbyUI::LevelWhoseWindowComesNext() const {
  const SagaMapService& saga = *G::sagaMapService;
  if (!BringsTheMapsWindows()) return std::nullopt;
  // The order matters: a full chest goes before a lesson's pointer, and that before the level Play
  // would choose. RunPlayButton also puts the chest first and moves the map to this same level.
  if (saga.IsCurrentChestClaimable()) return saga.GetMaxCompletedLevel();
  // A lesson's finger leads the player to a level's pin, whose tap brings that level's window rather than Play's.
  if (const std::optional<LevelInfoData> pointed = G::tutorialService->LevelPointedAtNext()) return pointed;
  LevelInfoData level;
  if (!GetFocusLevel(level)) return std::nullopt;
  return level;
}

std::optional<int> LobbyUI::SpaWhoseClaimComesNext() const {
  const SagaMapService& saga = *G::sagaMapService;
  if (!BringsTheMapsWindows()) return std::nullopt;
  const int next = G::userData->Progress.SageLocationClaimedId + 1;
  // These are the same two conditions under which RunPlayButton starts a spa claim, so a change to
  // one belongs in the other. With spa 4 claimed last, the answer can only be 5.
  if (!saga.IsCurrentMapFirstSpaClaimed() || IsEarnedOnThisMap(saga, next)) return next;
  return std::nullopt;
}

std::optional<int> LobbyUI::ChestWhoseClaimComesNext() const {
  if (!BringsTheMapsWindows() || !G::sagaMapService->IsCurrentChestClaimable()) return std::nullopt;
  const int next = G::userData->Progress.SagaChestClaimedId + 1;
  // A chest that has no claim view brings no window, so there is nothing to foretell.
  if (!SagaMapHandler::ChestClaimViewOf(next)) return std::nullopt;
  return next;
}

std::optional<int64_t> LobbyUI::SpaPassWhoseWindowComesNext() const {
  if (!G::tutorialService->IsDue(TutorialType::SpaPassIntro)) return std::nullopt;
  return G::userData->PlayerSpecialEvents.SpaPass.Id;
}

// Takes the first case that applies: the event's map, a mini-game, a full chest, a level to play,
// a spa to claim, and last the next map. Each wait gives the player time to go elsewhere, so a
// window or level that would open over the map is checked with StillShows first.
Task<> LobbyUI::RunPlayButton() {
  SagaMapService& saga = *G::sagaMapService;
  if (currState == LobbyState::TimeLimitedSpa) {
    const TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
    if (eventSpa.AllLevelCleared()) {
      // Nothing is left to play: the event's window says so, with its grand prize.
      G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Completed);
      co_return;
    }
    // The event's saved level counts from one and the level's place from zero, so a currentLevel
    // of 7 becomes place 6.
    const LevelInfoData target(0, G::userData->timeLimitedSpaData.currentLevel - 1, 0);
    co_await F::TLSSagaMapFocusOnLevelAsync(target);
    if (!StillShows(LobbyState::TimeLimitedSpa)) co_return;
    // As on the normal map, a full chest holds the level back, and the press only moves the map.
    if (!eventSpa.IsCurrentChestClaimable()) G::sagaMapHandler->OnLevelClicked(target, Boost::None, false);
    co_return;
  }
  if (currentLevelHasMiniGame) {
    // The number is read before the map moves, so the popup gets the level that stood when Play
    // was pressed.
    const int level = saga.GetMaxTotalUnlockedLevel();
    co_await F::SagaMapFocusOnLevelAsync(saga.GetMaxCompletedLevel());
    if (StillShows(LobbyState::Normal)) G::uiRoot->ShowMiniGameEntryPopup(level);
    co_return;
  }
  const int unlockedMap = G::userData->Progress.SageUnlockedMapId;
  // The map is switched before the focus level is read, so the questions that follow are put to
  // the map where the player's progress stands.
  if (saga.sagaMapId != unlockedMap) co_await G::sagaMapHandler->OpenWorldMap(unlockedMap);

  const LevelInfoData focus = saga.GetMaxCompletedLevel();
  // A full chest comes first: Play only shows it.
  if (saga.IsCurrentChestClaimable()) {
    co_await F::SagaMapFocusOnLevelAsync(focus);
    co_return;
  }
  LevelInfoData target;
  // The spa claims below are reached only when no level has a key to offer. The new map comes
  // last, once the first spa is claimed and the next one is not yet earned on this map.
  if (!GetFocusLevel(target)) {
    // Just arrived on a new map: its first spa is still to open, and Play opens it rather than show the next map.
    if (!saga.IsCurrentMapFirstSpaClaimed()) {
      co_await G::sagaMapHandler->TryNewWorldSpaClaim();
      co_return;
    }
    // The next spa of this map is earned and its claim still to come: Play opens it rather than show the next map,
    // and does nothing while the claim is already on its way.
    const int nextSpa = G::userData->Progress.SageLocationClaimedId + 1;
    if (IsEarnedOnThisMap(saga, nextSpa)) {
      co_await G::sagaMapHandler->TrySpaLocationClaimFlow(nextSpa);
      co_return;
    }
    Detach(G::sagaMapHandler->OnNewMapClicked());
    co_return;
  }
  // Counted until the level is tapped, however the run ends: the player waits for its window meanwhile.
  struct UnderWay {
    // A count serves better than a flag because a second press can start while the first still
    // waits: two presses make 2, and the first to finish leaves 1. The destructor lowers it on
    // every way out, an exception included.
    int& count;
    explicit UnderWay(int& plays) : count(++plays) {}
    ~UnderWay() { --count; }
  } underWay(playsUnderWay);
  co_await F::SagaMapFocusOnLevelAsync(target);
  if (StillShows(LobbyState::Normal)) G::sagaMapHandler->OnLevelClicked(target, Boost::None, false);
}

// The map takes a moment to move to a level, in which the player may leave for the event spa's map, or back from it:
// a level of one map is not to be opened over the other, where its place names another level. The game is on the
// event's map from the start of the way in to the start of the way out.
bool LobbyUI::StillShows(LobbyState state) const {
  // The two signs can disagree for a while, as currState changes only when the lobby is shown with
  // a state. Both must name the same map, and without level storage the game counts as being on
  // the normal one.
  const bool onEventMap = G::levelDataStorage && G::levelDataStorage->isTLSSaga;
  return currState == state && onEventMap == (state == LobbyState::TimeLimitedSpa) &&
         G::sceneLoader->StageType == StageType::Lobby;
}

std::optional<float> LobbyUI::TopRowFoot() const {
  std::optional<float> foot;
  for (const Ref<SceneObject>& object : TopRowParts()) {
    // Screen heights grow upwards here, so the foot of a part is its smallest y and the foot of
    // the row is the least of those. Parts ending at 1800 and 1760 give 1760; with no part on show
    // the result is empty.
    const float bottom = ScreenSpace::RectOf(object).min.y;
    foot = foot ? std::min(*foot, bottom) : bottom;
  }
  return foot;
}

std::vector<Ref<SceneObject>> LobbyUI::TopRowParts() const {
  // The array takes its length from TopRowFound::parts, so a further name needs room there too, or
  // this does not compile.
  static constexpr std::array<const char*, std::tuple_size_v<decltype(TopRowFound::parts)>> kNames{
      "TopBar", "DailyButton", "CardsButton", "FriendsButton", "TeamButton"};
  std::vector<Ref<SceneObject>> parts;
  if (!Owner()->ActiveInHierarchy()) return parts;
  // Searching the tree by name is done again only when the tree has changed. Whether a part is
  // active is asked on every call, because the cache remembers the objects and not their state.
  if (topRowFound.treeVersion != SceneObject::TreeVersion()) {
    for (size_t part = 0; part < kNames.size(); ++part) topRowFound.parts[part] = Owner()->FindDescendant(kNames[part]);
    topRowFound.treeVersion = SceneObject::TreeVersion();
  }
  for (const Ref<SceneObject>& object : topRowFound.parts) {
    if (object && object->ActiveInHierarchy()) parts.push_back(object);
  }
  return parts;
}

Ref<SceneObject> LobbyUI::PlayButtonObject() const { return playButton ? playButton->Owner() : nullptr; }

std::vector<Ref<SceneObject>> LobbyUI::FootControls() const {
  // Unlike TopRowParts, this does not test for visibility, so a caller may receive a control that
  // is hidden at the moment.
  std::vector<Ref<SceneObject>> controls{sagaMapButtonRoot};
  if (nextSpaUnlock) controls.push_back(nextSpaUnlock.Get());
  return controls;
}

void LobbyUI::OnUpgradeClicked() { Detach(RunUpgradeButton()); }

Task<> LobbyUI::RunUpgradeButton() {
  SagaMapService& saga = *G::sagaMapService;
  const int unlockedMap = G::userData->Progress.SageUnlockedMapId;
  if (saga.sagaMapId != unlockedMap) co_await G::sagaMapHandler->OpenWorldMap(unlockedMap);
  LevelInfoData focus = saga.GetMaxCompletedLevel();
  // The furthest level is kept when it still has a key to give. Otherwise the earliest level with
  // one is used, and if there is none the furthest level stays.
  if (!saga.IsLevelWithAnyUnclaimedChestKey(focus)) {
    if (const auto withKey = saga.FindEarliestLevelWithChestKey()) focus = *withKey;
  }
  co_await F::SagaMapFocusOnLevelAsync(focus);
  // The tracking call comes after this check, so a player who left during the move is not counted
  // as having opened the upgrades.
  if (!StillShows(LobbyState::Normal)) co_return;
  Detach(G::sagaMapHandler->OpenSpaLocationUpgrades(G::userData->Progress.SageLocationClaimedId, OpenedFrom::Lobby));
  G::gameSupport->trackingHandler->TrackOpenUpgradePopup("hud_upgrade", "hud");
}

// --- Counters and energy

void LobbyUI::RenderCoins() {
  const auto type = currState == LobbyState::TimeLimitedSpa ? CurrencyType::CoinsTLS : CurrencyType::Coins;
  // The displayed value is read, not the balance, so that the number climbs while rewards fly in.
  // The currency is chosen at each call and matches the watch that Show made for the state.
  const std::string text = PrettyString(G::currencyTweens->GetOrCreateDisplayValue(type).Value.Value());
  if (coinsText->GetText() != text) coinsText->SetText(text);
}

void LobbyUI::RenderGems() {
  const std::string text = PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value());
  if (gemsText->GetText() != text) gemsText->SetText(text);
}

void LobbyUI::OnCurrencyChanged(const CurrencyOperation& operation, F::OperationType operationType) {
  // Only energy is dealt with here, as coins and gems reach their counters through the watches.
  // Unlimited energy is shown at once, while plain energy waits until its animation can be seen.
  if (operation.Currency.type == CurrencyType::InfiniteEnergy) return UpdateEnergyDisplay();
  if (operation.Currency.type == CurrencyType::Energy) Detach(WaitToRefreshEnergy(operation, operationType));
}

// The operation is taken by value because this task may wait long after the caller's own object is
// gone.
Task<> LobbyUI::WaitToRefreshEnergy(CurrencyOperation operation, F::OperationType operationType) {
  co_await Until([this] { return Owner()->ActiveInHierarchy(); });
  UpdateEnergyDisplay();
  PlayEnergyAnimation(operation, operationType);
}

void LobbyUI::UpdateEnergyDisplay() {
  const EnergyService& energy = *G::energyService;
  // A missing refill or unlimited time is passed on as a default DateTime, so the widget always
  // receives all four values.
  energyDisplayUI->SetUp({.Energy = G::playerCurrencyService->GetCount(CurrencyType::Energy),
                          .MaxEnergy = energy.GetMaxEnergy(),
                          .RefillTime = energy.GetEnergyRefillTime().value_or(DateTime{}),
                          .InfiniteEnergy = energy.GetInfiniteEnergyTime().value_or(DateTime{})});
}

void LobbyUI::PlayEnergyAnimation(const CurrencyOperation& operation, F::OperationType operationType) {
  // An operation of zero still refreshes the display, but plays no animation.
  if (operation.Currency.count == 0) return;
  energyDisplayUI->PlayAnimation(operationType == F::OperationType::Withdraw ? "Decrease" : "Increase");
}

// --- Dots, the upgrade button and the next spa

void LobbyUI::RefreshShopNotif() {
  const AdTypeData freeCash = G::rewardedAdHandler->GetAdTypeData(RewardedAdType::FreeCash);
  // The claim time itself does not count yet: the free cash is due from the second after it.
  const bool freeCashDue = G::time->NowUnixTimeStamp() > G::userData->nextClaimFreeCashTime;
  const bool advertLeft =
      !G::rewardedAdHandler->LimitReached(freeCash) && !G::rewardedAdHandler->DailyLimitReached(freeCash);
  // Either reason lights the dot, and hideSeeMorePopup puts it out whatever the reasons say.
  shopButtonNotification->SetActive((freeCashDue || advertLeft) && !G::shopHandler->hideSeeMorePopup);
}

void LobbyUI::RefreshUpgradeNotif() {
  const LevelInfoData next = G::sagaMapService->GetNextLevelInfoData();
  bool shown = G::upgradeService->HasUpgradableStations(next.Location);
  const bool byPrice = G::gameConfig->abTestConfig.activateUpgradeNowShowConditionImprovement ||
                       (G::levelDataStorage && G::levelDataStorage->isTLSSaga);
  // A station that can be upgraded is needed in both cases. By price, the recommended upgrade must
  // also be affordable; the event's map always goes this way.
  if (byPrice) {
    shown = shown && G::upgradeService->CanAffordCurrentRecommendedUpgrade(next.Location);
  } else {
    const auto level = G::sagaMapService->GetLevelData(next);
    // The dot shows while the last upgrade index is below the level's target: 4 against 6 lights
    // it, 6 against 6 does not. A level without data counts as having a target of 0.
    shown = shown && G::sagaMapService->GetLastLocationUpgradeIndex() < (level ? level->upgradeTarget : 0);
  }
  upgradeButtonNotification->SetActive(shown);
}

void LobbyUI::SetUpgradeButton() {
  rootUpgradeButton->SetActive(G::gameConfig->abTestConfig.showUpgradeButtonInSagaMap &&
                               G::sagaMapService->IsUpgradesUnlocked());
}

// The widget that counts the keys to the next spa comes with the saga's map windows.
void LobbyUI::SetUpNextSpaUnlockView() {
  // When keys are taken out of the game the widget is hidden before progress is looked at, and its
  // view is not updated.
  if (G::gameConfig->abTestConfig.removeKeys) return SetShown(nextSpaUnlock, false);
  const bool another = AnotherSpaAfter(G::userData->Progress.SageLocationClaimedId);
  SetShown(nextSpaUnlock, another && currState == LobbyState::Normal);
  if (!another || !nextSpaUnlock) return;
  if (const auto view = nextSpaUnlock->GetComponent<NextSpaToUnlockView>()) view->UpdateView();
}

std::optional<BranchToCome> LobbyUI::NextSpaNoteAsClaimed(int claimed) const {
  // Only a widget that is on screen and will still have a spa to count towards after this claim
  // has a next look to foretell.
  if (!nextSpaUnlock || !nextSpaUnlock->ActiveInHierarchy() || !AnotherSpaAfter(claimed)) return std::nullopt;
  const auto view = nextSpaUnlock->GetComponent<NextSpaToUnlockView>();
  return view ? std::optional(view->AsClaimed(claimed)) : std::nullopt;
}

std::optional<BranchToCome> LobbyUI::LivesAsUnlimitedUntil(DateTime end) const {
  return energyDisplayUI ? std::optional(energyDisplayUI->AsUnlimitedUntil(end)) : std::nullopt;
}

std::optional<BranchToCome> LobbyUI::PlayInItsOtherLook() const {
  if (!playButton || !playButtonImg || !playButtonImgHard) return std::nullopt;
  // Since one image is active at a time, the inactive one is the look that a change of difficulty
  // would bring.
  const Ref<Image> other = playButtonImg->Owner()->ActiveSelf() ? playButtonImgHard : playButtonImg;
  return BranchToCome{playButton->Owner(), {.shownLater = {other->Owner()}, .readAsItStands = true}};
}

Task<> LobbyUI::CollectionBookHudSetupOnFinishDownloadBundle() {
  // Show may have set this widget up before its assets arrived, so the set-up is repeated once the
  // manager reports them ready.
  co_await Until([] { return G::collectionBookManager->IsAssetsReady(); });
  if (collectionBookHud) collectionBookHud->Setup();
}

// The event spa's furniture reward: its widget pops, and says so when a piece of furniture was won.
void LobbyUI::ShowTLSHomeDecorHUD(bool getFurniture) {
  SetShown(tlsHomeDecorHUDTooltip, getFurniture);
  if (tlsHomeDecorHUD) tlsHomeDecorHUD->SetTriggerUIAnim("Show");
  if (getFurniture) G::audioPlayer->PlayClip(AudioType::SFX_home_decor_get_furniture);
}

bool LobbyUI::AreTeamsLocked() const {
  // Teams open with the same number as the bingo: if it is 20, they are locked at 19 unlocked
  // levels and open at 20. SetTeamBadge passes that number on for the label, so the badge and the
  // button agree.
  return G::sagaMapService->GetMaxTotalUnlockedLevel() < G::dbService->db->bingoGeneralDB.unlocksAt;
}

void LobbyUI::SetCollectionsBadge() {
  CollectionsLobbyBadgeData data;
  G::cardCollectionHandler->GetLobbyBadge(data);
  if (collectionsBadge) collectionsBadge->SetUp(data);
  if (cardsButton) cardsButton->SetUnlocked();
}

// The button leads into teams, or to the team's bingo once the player has one, and says from which level teams open.
void LobbyUI::SetTeamBadge() {
  if (!teamLobbyBadge) return;
  teamLobbyBadge->SetUp(G::teamDataStore->HasTeam(), /*bingoNotif=*/false, AreTeamsLocked(),
                        G::dbService->db->bingoGeneralDB.unlocksAt);
}

// Whatever was updated, the badge is built again from the handler's present data, so the arguments
// are not needed.
void LobbyUI::OnCollectionUpdated(UpdateType update, int target) { SetCollectionsBadge(); }

// --- Windows and buttons

Task<> LobbyUI::OpenSettings() {
  const auto settings = G::uiRoot->SettingsUI.GetWindow();
  settings->SetUp();
  Detach(settings->Show());
  co_return;
}

void LobbyUI::OnSettingsClicked() { Detach(OpenSettings()); }

void LobbyUI::OnSagaMapClicked() { Detach(G::sagaMapHandler->OpenSagaWorldMapPopup()); }

Task<> LobbyUI::OpenSpaInfographic() {
  const auto window = G::uiRoot->SpaInfographicWindow.GetWindow();
  window->SetUp();
  Detach(window->Show());
  co_return;
}

Task<> LobbyUI::OpenTeams() {
  const auto teams = G::uiRoot->Teams.GetWindow();
  if (teams) co_await teams->Open();
}

Task<> LobbyUI::OnBingoPressed() {
  const auto bingo = G::uiRoot->Bingo.GetWindow();
  if (!bingo) co_return;
  // The set-up is awaited before the window is shown, so it does not appear half filled.
  co_await bingo->SetUp();
  Detach(bingo->Show());
}

void LobbyUI::OnFriendsClicked() { G::inviteFriendsHandler->OpenFriendsInviteUI(); }

void LobbyUI::OnFreeGemsClicked() { G::uiRoot->ShowAdForGemsWindow(); }

void LobbyUI::OnTeamClicked() {
  if (AreTeamsLocked()) return;
  // A closed team that took the player in while they were away from the teams window still owes them its welcome and
  // the first team's reward, which the teams window gives; after that the button goes to the team's bingo.
  const bool welcomeOwed = G::teamDataStore->IsInTeam() && !G::userData->Team.JoinTeamTutorialPlayed;
  // Three outcomes follow: a player without a team gets the teams window, a new member whose
  // welcome has not been played gets it too, and other members go straight to the bingo.
  if (G::teamDataStore->HasTeam() && !welcomeOwed) return Detach(G::bingoHandler->OpenBingoPopup());
  Detach(OpenTeams());
}

void LobbyUI::OnCardsClicked() { G::cardCollectionHandler->OpenCards(); }

void LobbyUI::OnTLSBackButtonClicked() { Detach(G::sceneLoader->ExitFromTimeLimitedSpa()); }

void LobbyUI::OnEndlessLevelButtonClicked() { Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {})); }

// --- Tutorials

bool LobbyUI::CanMatch(const std::string& address) const {
  // The match is by name alone and says nothing of whether the element is there; GetTarget may
  // still answer with nothing.
  for (const char* known : {chapterProgressBar, lotteryWheelBadge, mapCashCurrencyName, playButtonName,
                            upgradeButtonName, homeDecorButtonName, collectionBookButtonName, endlessLevelButtonName}) {
    if (address == known) return true;
  }
  return false;
}

// The address is taken by value so that the task owns its text, whatever becomes of the caller's
// string.
Task<Ref<SceneObject>> LobbyUI::GetTarget(std::string address) {
  // These first four are handed out even when they are inactive. One that is not bound fails its
  // test, matches nothing further down and ends as a null target.
  if (address == mapCashCurrencyName && mapCashTutorialHighlight) co_return mapCashTutorialHighlight;
  if (address == homeDecorButtonName && homeDecorHUD) co_return homeDecorHUD->Owner();
  if (address == collectionBookButtonName && collectionBookHud) co_return collectionBookHud->Owner();
  if (address == endlessLevelButtonName && endlessLevelHUD) co_return endlessLevelHUD->Owner();
  // Kept beyond the four elements above: our key, wheel and manager lessons point at the keys' bar, the wheel's badge
  // and Play. One that the lobby does not show gives nothing, so no finger points at an empty place.
  const auto shown = [](Ref<SceneObject> target) { return target && target->ActiveInHierarchy() ? target : nullptr; };
  if (address == chapterProgressBar && nextSpaUnlock) co_return shown(nextSpaUnlock.Get());
  if (address == playButtonName && playButton) co_return shown(playButton->Owner());
  if (address == lotteryWheelBadge && wheelBadge) co_return shown(wheelBadge->Owner());
  co_return nullptr;
}
