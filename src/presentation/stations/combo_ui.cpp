/*
 * Fills a combo popup with its count, reward, coin icon and colours, lets it appear, then plays a
 * sound for the size of the combo.
 */
#include "presentation/stations/combo_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/level_lookups.h"

REGISTER_CLASS(ComboUI, FloatingPopup);

Task<> ComboUI::SetUp(ViewData viewData) {
  Owner()->SetLocalPosition(viewData.Position);
  ResetAnimation();
  for (const auto& title : {comboTitle, comboTitleOutline}) title->SetCopyKey("Floatingtxt_Combo_Txt");
  const std::string amount = fmt::format("x{}", viewData.Combo);
  for (const auto& label : {comboAmountTitle, comboAmountTitle2}) label->SetText(amount);
  rewardAmountTitle->SetText(fmt::format("+{}", viewData.Income));
  // The icon names count from 0 and the maps from 1, so map 3 uses "ui_common_income_icon_2".
  const auto coins = InTimeLimitedSpa()
                         ? SpriteForKey("TLS_currency_coins_0_1")
                         : G::asset->GetSprite(fmt::format("ui_common_income_icon_{}", viewData.SagaMapId - 1));
  for (const auto& icon : icons) ShowSprite(icon, coins);
  ApplyColorPreset(viewData.Combo);

  // There are animations and sounds for 2, 3 and 4 only: a combo of 7 still reads "x7" but appears
  // and sounds as "x4".
  const int tier = std::clamp(viewData.Combo, 2, 4);
  co_await Appear(fmt::format("x{}", tier));
  G::audioPlayer->PlayClip(tier == 2   ? AudioType::SFX_Combox2
                           : tier == 3 ? AudioType::SFX_Combox3
                                       : AudioType::SFX_Combox4);
}

void ComboUI::ApplyColorPreset(int combo) {
  // Takes the first preset whose maximum reaches the combo, so the list must ascend. With maxima
  // of 2, 4 and 6, a combo of 3 gets the second; one above 6 keeps the colours it had.
  const auto preset =
      std::ranges::find_if(colorPresets, [combo](const auto& entry) { return entry.comboMaxValue >= combo; });
  if (preset == colorPresets.end()) return;
  for (const auto& label : {comboTitle, comboTitleOutline, comboAmountTitle, comboAmountTitle2}) {
    label->gradientTop = preset->preset[0];
    label->gradientBottom = preset->preset[1];
  }
}
