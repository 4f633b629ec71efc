/*
 * Fills the info window's texts from the three bonus values and closes it from its one button.
 * Each bonus line goes through InfoText, which picks the copy key from the kind.
 */
#include "ui/lobby/win_streak/win_streak_info_window.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/lobby/win_streak/win_streak_effect_text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(WinStreakInfoWindow, UIPopup);

namespace {

// The key comes from the enum's name, so ExtraPatienceSeconds reads "INFO_EXTRAPATIENCESECONDS";
// renaming a kind breaks its lookup unless the copy is renamed too.
std::string InfoText(WinStreakEffectType type, double value) {
  return WinStreakEffectText(fmt::format("INFO_{}", ToUpper(EnumName(type))), type, value);
}

}  // namespace

void WinStreakInfoWindow::OnCreated() {
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
}

Task<> WinStreakInfoWindow::SetUp(Data data) {
  using enum WinStreakEffectType;
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  TrySetText(txtTitle, copy("Popup_WinStreak_Title"));
  // The button's label is optional, while the button itself must be set.
  if (closeButton->txt) closeButton->txt->SetText(copy("Popup_WinStreak_Button"));
  TrySetText(extraPatience, InfoText(ExtraPatienceSeconds, data.ExtraPatienceSeconds));
  TrySetText(extraIncome, InfoText(ExtraIncomeMultiplier, data.ExtraIncomeMultiplier));
  TrySetText(itemStationTimeDecrease, InfoText(ItemStationTimeDecrease, data.ItemStationTimeDecrease));
  TrySetText(winStreakGeneralInfo, copy("GENERAL_INFO"));
  co_return;
}
