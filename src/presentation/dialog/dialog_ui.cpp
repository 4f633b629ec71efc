#include "presentation/dialog/dialog_ui.h"

#include "engine/core/not_built.h"

void DialogUIPositionData::ToggleTextbox(bool isActive) const { NOT_BUILT(); }

void DialogUIPositionData::ToggleCharacter(bool isActive) const { NOT_BUILT(); }

void DialogUIPositionData::UpdateSprite(const std::string& spriteKey) const { NOT_BUILT(); }

void DialogUIPositionData::SetHeading(const std::string& name) const { NOT_BUILT(); }

void DialogUIPositionData::SetText(const std::string& line) const { NOT_BUILT(); }

void DialogUIPositionData::SetDialogType(DialogType dialogType) const { NOT_BUILT(); }

void DialogUIPositionData::SetOutlineColor(Color color) const { NOT_BUILT(); }

void DialogUIPositionData::SetOutlineColorOf(const NewDialogItem& line) const { NOT_BUILT(); }

void DialogUIPositionData::SetColor(Color color) const { NOT_BUILT(); }

void DialogUIPositionData::SetScale(float scale) const { NOT_BUILT(); }

auto DialogUI::SlotAt(DialogRelativePosition position) const -> const DialogUIPositionData& {
  NOT_BUILT();
  static const DialogUIPositionData none{};
  return none;
}

void DialogUI::UpdateVisuals(DialogRelativePosition targetPosition, bool isSfx) { NOT_BUILT(); }

void DialogUI::SetSkipButton(bool haveSkip) { NOT_BUILT(); }

void DialogUI::SetDarkBg(bool state) { NOT_BUILT(); }

void DialogUI::SetNoClick(bool state) { NOT_BUILT(); }

void DialogUI::SetDialogInfoOnly() { NOT_BUILT(); }

void DialogUI::OnCreated() { NOT_BUILT(); }

void DialogUI::OnUpdate() { NOT_BUILT(); }

Task<> DialogUI::WaitForTapToContinue(CancellationToken token) {
  NOT_BUILT();
  return {};
}

void DialogUI::ShowHint(bool show) { NOT_BUILT(); }
