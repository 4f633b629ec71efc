/*
 * Turns the buttons of the pause menu into changes of the audio settings or into a way out of the
 * level. OnStart binds the buttons, and each toggle redraws both switches from the game settings.
 * Restarting charges the loss and reloads the level at once, while leaving for the lobby first
 * hands AbandonLevel to a warning window. Both exits share isClosing, so that only one of them
 * runs.
 */
#include "ui/in_level/settings_menu.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/game_settings.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/player_progress_service.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/pause_menu.h"
#include "ui/near_miss/about_to_lose_window.h"
#include "ui/prelevel/booster_service.h"

REGISTER_CLASS(SettingsMenu, Component);

namespace {

void Click() { G::audioPlayer->PlayClip("default_click"); }

// Charged both on a restart and on leaving a saga level. Leaving an event level does not come
// through here.
void PayForLosing(LevelInfoData levelInfo) {
  G::boosterService->TryIncreaseLossWithoutRecommendedBooster(levelInfo);
  G::energyService->TryUseEnergy();
}

void LeaveEventLevel() {
  G::timeLimitedSpaManager->OnTLSLevelFail();
  Detach(G::sceneLoader->GoToLobbyTLS(false, true));
}

void LeaveSagaLevel(const LevelDataStorage& level) {
  Detach(G::sceneLoader->GoToLobby(false, true));
  PayForLosing(level.LevelInfo);
  // A streak is lost only if this level takes part in it and something is at stake, so both the
  // level's flag and the saved one must be set.
  if (level.loWinStreakActive && G::userData->loWinStreakData.winStreakAtStake) G::loWinStreakManager->LoseWinStreak();
  if (level.loWinStreakBuffActive && G::userData->loWinStreakBuffData.winStreakAtStake)
    G::loWinStreakBuffManager->LoseWinStreakBuff();
  if (G::gameConfig->abTestConfig.activateUpgradeNowShowConditionImprovement)
    G::upgradeService->OnLevelEnded(level.LevelInfo, false);
}

// Runs as the callback of the warning window. The level counts as not completed on either route,
// and isTLSSaga picks which lobby to load and which losses to book.
void AbandonLevel() {
  G::playerProgressService->OnLevelCompleted(false);
  G::sagaMapService->ForceLevelFocusOpen(false);
  G::levelDataStorage->isTLSSaga ? LeaveEventLevel() : LeaveSagaLevel(*G::levelDataStorage);
  G::userData->justFailedLevel = true;
  if (G::customerStatusManager->IsVipWinStreakUnlocked() && G::userData->vipWinStreakData.winStreakAtStake)
    G::customerStatusManager->ResetWinStreak();
  F::LevelAbandoned();
  G::boosterService->ClearActiveBoosters();
}

}  // namespace

void SettingsMenu::Switch::Show(std::string_view copyKey, bool isOn) const {
  // The switch's state is the plain word "On" or "Off" in every language, set into the label's copy text.
  label->SetText(Format(Zoq::Copy()->GetCopy(copyKey), isOn ? "On" : "Off"));
  image->sprite = isOn ? onSprite : offSprite;
}

void SettingsMenu::OnStart() {
  const auto bindSwitch = [this](const Switch& control, void (GameSettings::*toggle)()) {
    // The lambda copies the member pointer, because bindSwitch and its parameters are gone by the
    // time of a click. Redrawing follows the toggle, so that the label shows the new state.
    control.button->onClick.Add(this, [this, toggle] {
      (*G::gameSettings.*toggle)();
      ShowSwitches();
      Click();
    });
  };
  ShowSwitches();
  bindSwitch(music, &GameSettings::ToggleMusic);
  bindSwitch(sound, &GameSettings::ToggleSound);
  restartButton->onClick.Add(this, &SettingsMenu::OnRestart);
  lobbyButton->onClick.Add(this, &SettingsMenu::OnLobby);
  // Bound straight to the pause menu, whose own flag guards against a second click; isClosing here
  // is not touched.
  if (closeButton) closeButton->onClick.Add(pauseMenu.Get(), &PauseMenu::OnClose);
  // Restarting loads a saga level, which an event's level is not.
  restartButton->SetActive(!G::levelDataStorage->isTLSSaga && !G::levelDataStorage->isEndlessLevel);
}

void SettingsMenu::ShowSwitches() {
  music.Show("Music Volume", G::gameSettings->IsMusicOn());
  sound.Show("SFX Volume", G::gameSettings->IsSoundOn());
}

void SettingsMenu::OnRestart() {
  if (isClosing) return;
  Click();
  // Checked before isClosing is set, so a player without energy sees the energy info and can still
  // use the menu.
  if (!G::energyService->HasEnergyToPlay()) return OpenEnergyInfo();
  isClosing = true;
  PayForLosing(G::levelDataStorage->LevelInfo);
  // The run being left ends as an abandoned one, so that its customers, queue places and stations go with its room
  // rather than stay listed in the services that the next run uses.
  F::LevelAbandoned();
  G::sceneLoader->RestartLevel(G::levelDataStorage->LevelInfo);
  // CloseAction rather than OnClose, which would also release the pause and signal that the menu
  // has closed.
  Detach(pauseMenu->CloseAction());
}

Task<> SettingsMenu::OnLobby() {
  if (std::exchange(isClosing, true)) co_return;
  Click();
  // Closing the pause menu may take this component with it, so the rest of the coroutine uses only
  // globals and its own local.
  Detach(pauseMenu->CloseAction());
  const auto warning = G::uiRoot->AboutToLose.GetWindow();
  // AbandonLevel is only handed over here. Nothing is charged until the window calls it.
  co_await warning->SetUp(AboutToLoseWindow::LoseAction::Quit, AbandonLevel);
  Detach(warning->Show());
}

void SettingsMenu::OpenEnergyInfo() { F::OpenEnergyInfo(); }
