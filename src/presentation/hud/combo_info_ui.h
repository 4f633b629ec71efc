// Shows the running streak, in warmer colours as it grows.
#pragma once

#include "presentation/hud/combo_timer_widget.h"

class Text;

struct ComboUIColorPreset {
  int32_t comboMaxValue = 0;
  std::array<Color, 2> preset;  // Top and bottom.
  FIELDS(comboMaxValue, preset)
};

class ComboInfoUI : public ComboTimerWidget {
 public:
  void OnLevelStarted();
  void OnLevelCompleted() { Hide(); }
  void ShowWithDuration(int currentCombo, float duration);
  void Hide();

 private:
  static constexpr Vec3 PunchScale{0.2f};

  void ShowStyle(int combo);

  std::vector<Ref<SceneObject>> rootComboCounts;  // One for each preset.
  Ref<Slider> sliderBar;
  std::vector<Ref<Text>> txtCombo;
  std::vector<Ref<Text>> txtComboCount;
  std::vector<ComboUIColorPreset> colorPresets;  // Ascending.
  FIELDS(rootComboCounts, sliderBar, txtCombo, txtComboCount, colorPresets)
};
