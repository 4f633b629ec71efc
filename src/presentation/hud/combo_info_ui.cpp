/*
 * Restarts the display for each combo count it is given: the old timer is ended, the texts and
 * style are set, and a new drain hides the visuals when it runs out. Counts below the minimum stop
 * after the old timer is ended.
 */
#include "presentation/hud/combo_info_ui.h"

#include "app/g.h"
#include "app/parameter.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "simulation/stations/combo_manager.h"

REGISTER_CLASS(ComboInfoUI, ComboTimerWidget);

void ComboInfoUI::OnLevelStarted() {
  rootVisuals->SetActive(false);
  for (const auto& label : txtCombo) label->SetCopyKey("Combo");
}

void ComboInfoUI::ShowWithDuration(int currentCombo, float duration) {
  // Completing the old timer hides the visuals, so this must come before they are shown again
  // below.
  KillTimer();
  if (currentCombo < Parameter::COMBO_MIN_TO_SHOW_UI) return;
  for (const auto& count : txtComboCount) count->SetText(fmt::format("x{}", currentCombo));
  ShowStyle(currentCombo);
  rootVisuals->SetActive(true);
  Punch(rootVisuals, PunchScale, 2);
  const bool frozen = G::ComboManager->shouldFreezeComboTimer();
  sliderBar->SetActive(!frozen);
  if (!frozen) Drain(sliderBar, duration, rootVisuals);
}

void ComboInfoUI::Hide() {
  KillTimer();
  rootVisuals->SetActive(false);
}

void ComboInfoUI::ShowStyle(int combo) {
  for (const auto& root : rootComboCounts) root->SetActive(false);
  // Takes the first preset whose maximum reaches the combo, which relies on ascending order: with
  // maxima 5, 10 and 20, a combo of 7 takes the second.
  const auto style =
      std::ranges::find_if(colorPresets, [combo](const auto& preset) { return preset.comboMaxValue >= combo; });
  // Past the last maximum the texts keep their colours and no count root is shown.
  if (style == colorPresets.end()) return;
  for (const auto& texts : {txtComboCount, txtCombo}) {
    for (const auto& text : texts) {
      text->gradientTop = style->preset[0];
      text->gradientBottom = style->preset[1];
    }
  }
  if (!rootComboCounts.empty())
    rootComboCounts[std::min(style - colorPresets.begin(), std::ssize(rootComboCounts) - 1)]->SetActive(true);
}
