/*
 * Hides the popup on a click, then runs the action given to Setup, or moves the lobby's queue on
 * when there is none.
 */
#include "ui/popups/force_update_popup.h"

#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ForceUpdatePopup, UIPopup);

void ForceUpdatePopup::OnCreated() { openUrlButton->onClick.Add(this, &ForceUpdatePopup::OnOpenUrl); }

void ForceUpdatePopup::OnOpenUrl() {
  Detach(Hide());
  // The member is emptied before the call, so the action runs once per Setup, and one that calls
  // Setup again keeps its new action.
  if (const auto action = std::exchange(customAction, nullptr)) {
    action();
  } else {
    F::LobbyDequeue();
  }
}
