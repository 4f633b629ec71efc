/*
 * Toggles the pause menu on a click, after the base class has told its listeners. The reference to
 * the cloned menu doubles as the open flag.
 */
#include "presentation/hud/pause_menu_button.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "simulation/level/level_progress.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/pause_menu.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PauseMenuButton, UIElement);

void PauseMenuButton::OnStart() { button->onClick.Add(this, &PauseMenuButton::OnClick); }

void PauseMenuButton::OnClick() {
  UIElement::OnClick();
  OpenPauseMenu();
}

void PauseMenuButton::OpenPauseMenu() {
  // Outside a running level a click neither opens nor closes the menu, though listeners still hear
  // of it.
  if (G::levelProgress->LevelState != LevelState::Running) return;
  // Merely destroying the menu would leave the level paused.
  if (pauseMenuClone) return Detach(std::exchange(pauseMenuClone, nullptr)->GetComponent<PauseMenu>()->OnClose());
  pauseMenuClone = G::asset->GetClonePrefab(pauseMenuPrefab, G::uiRoot->parent, "prefab");
}
