#include "simulation/level_events/dialog_ui_factory.h"

#include <set>

#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level_events/dialog_sequence.h"

REGISTER_CLASS(DialogUIFactory, Component);

namespace {

void PlaceCast(const DialogUI& box, const std::vector<NewDialogItem>& lines) {
  for (const auto& slot : box.DialogUIPositionDatas()) {
    slot.ToggleCharacter(false);
    slot.ToggleTextbox(false);
  }
  std::set<std::string> seen;
  for (const NewDialogItem& line : lines) {
    if (!seen.insert(line.DisplayName()).second || line.SpriteKey().empty()) continue;
    const DialogUIPositionData& slot = box.SlotAt(line.Position());
    slot.UpdateSprite(line.SpriteKey());
    slot.ToggleCharacter(true);
    slot.SetOutlineColorOf(line);
  }
}

}  // namespace

Ref<DialogUI> DialogUIFactory::CreateDialogUI(const CreationArgs& creationArgs, bool publishToggle) {
  ++dialogCountNow_;
  const Ref<DialogUI> box = Clone(dialogUIPrefab, parent);
  PlaceCast(*box, creationArgs.DialogSequence->DialogItems());
  if (publishToggle) F::DialogToggled(true);
  return box;
}

void DialogUIFactory::DestroyDialog(Ref<DialogUI> dialogUI, bool publishToggle) {
  --dialogCountNow_;
  if (publishToggle) F::DialogToggled(false);
  if (dialogUI) Destroy(dialogUI->Owner());
}
