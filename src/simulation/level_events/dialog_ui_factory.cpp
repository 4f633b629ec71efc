#include "simulation/level_events/dialog_ui_factory.h"

#include <utility>

#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level_events/dialog_sequence.h"

REGISTER_CLASS(DialogUIFactory, Component);

Ref<DialogUI> DialogUIFactory::CreateDialogUI(const CreationArgs& creationArgs, bool publishToggle) {
  ++dialogCountNow_;
  const Ref<DialogUI> box = TakeTheCopyAhead();
  box->PlaceCast(creationArgs.DialogSequence->DialogItems());
  if (publishToggle) F::DialogToggled(true);
  return box;
}

// Hidden before its places are, so that hiding them wakes and puts to sleep none of their parts.
bool DialogUIFactory::CopyAhead() {
  if (CopyInReserve() || dialogCountNow_ > 0 || !dialogUIPrefab) return false;
  ahead_ = Clone(dialogUIPrefab, parent);
  ahead_->Owner()->SetActive(false);
  ahead_->HideEveryPlace();
  return true;
}

Ref<DialogUI> DialogUIFactory::CopyInReserve() const {
  return ahead_ && ahead_->IsAlive() && ahead_->Owner()->IsAlive() ? ahead_ : nullptr;
}

// Shown last among the boxes beside it, where a copy of the template would have been put.
Ref<DialogUI> DialogUIFactory::TakeTheCopyAhead() {
  const Ref<DialogUI> ahead = CopyInReserve();
  ahead_ = nullptr;
  if (!ahead) return Clone(dialogUIPrefab, parent);
  ahead->Owner()->SetAsLastSibling();
  ahead->Owner()->SetActive(true);
  return ahead;
}

void DialogUIFactory::DestroyDialog(Ref<DialogUI> dialogUI, bool publishToggle) {
  --dialogCountNow_;
  if (publishToggle) F::DialogToggled(false);
  if (dialogUI) Destroy(dialogUI->Owner());
}
