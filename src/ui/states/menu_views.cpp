/*
 * Wires the one button of each menu screen so that a click asks the UI manager for the given
 * state.
 */
#include "ui/states/menu_views.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/button.h"

REGISTER_CLASS(MenuView, ZoqUI);
REGISTER_CLASS(GameView, MenuView);
REGISTER_CLASS(LevelView, MenuView);

void MenuView::LeadTo(ScreenState state) {
  button->onClick.Add(this, [state] { G::ui->ChangeState(state); });
}
