#include "presentation/stations/combo_ui.h"

#include "engine/core/not_built.h"

Task<> ComboUI::SetUp(ViewData viewData) {
  NOT_BUILT();
  return {};
}

void ComboUI::ApplyColorPreset(int combo) { NOT_BUILT(); }
