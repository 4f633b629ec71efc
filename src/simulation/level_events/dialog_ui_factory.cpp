#include "simulation/level_events/dialog_ui_factory.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"
#include "presentation/dialog/dialog_ui.h"

REGISTER_CLASS(DialogUIFactory, Component);

auto DialogUIFactory::CreateDialogUI(const CreationArgs& creationArgs, bool publishToggle) -> Ref<DialogUI> {
  NOT_BUILT();
  return {};
}

void DialogUIFactory::DestroyDialog(Ref<DialogUI> dialogUI, bool publishToggle) { NOT_BUILT(); }
