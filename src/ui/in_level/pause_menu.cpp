/*
 * Keeps the game paused while the menu is open. OnStart takes the pause and signals the opening,
 * and OnClose undoes both once CloseAction has destroyed the menu.
 */
#include "ui/in_level/pause_menu.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/time_state.h"

REGISTER_CLASS(PauseMenu, Component);

void PauseMenu::OnStart() {
  if (isClosing) return;
  G::gameTimeManager->PauseGameAction(true, PauseType::Regular);
  if (closeButton) closeButton->onClick.Add(this, &PauseMenu::OnClose);
  openAnimation->SetTrigger("Show");
  titleText->SetCopyKey("Settings");
  continueText->SetCopyKey("Continue");
  quitText->SetCopyKey("Quit");
  F::PauseMenuOpened(true);
}

Task<> PauseMenu::OnClose() {
  // The exchange sets the flag and returns its old value, so a second click leaves here and cannot
  // release the pause twice.
  if (std::exchange(isClosing, true)) co_return;
  G::audioPlayer->PlayClip("default_click");
  co_await CloseAction();
  G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
  F::PauseMenuOpened(false);
}

Task<> PauseMenu::CloseAction() {
  Destroy(Owner());
  return {};
}
