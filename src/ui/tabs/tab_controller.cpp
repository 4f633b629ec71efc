/*
 * Passes a button's click on as the Activated signal, which TabOrchestrator turns into a switch of
 * tabs.
 */
#include "ui/tabs/tab_controller.h"

#include "engine/core/class_registry.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TabController, Component);
REGISTER_CLASS(ButtonTabController, TabController);

void ButtonTabController::OnCreated() { button->onClick.Add(this, &TabController::Activate); }
