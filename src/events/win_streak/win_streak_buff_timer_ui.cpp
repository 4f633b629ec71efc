#include "events/win_streak/win_streak_buff_timer_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(WinStreakBuffTimerUI, UIView);

Task<> WinStreakBuffTimerUI::Setup(LOWinStreakBuffRewardType buff, float duration, bool isMaxed) {
  using enum LOWinStreakBuffRewardType;
  buffType = buff;
  totalDuration = duration;
  fill->fillAmount = 1;
  const std::string kind = buff == DecreaseItemsGenerationDuration ? "_item"
                           : buff == DecreaseStationsDuration      ? "_station"
                                                                   : "";
  TrySetSprite(imageBuff,
               G::asset->GetSprite(fmt::format("ui_winstreakbuff_image_reward{}{}", kind, isMaxed ? "_maxed" : "")));
  co_await Hide(true, false);
  co_await Show();
  isActive = true;
}

Task<bool> WinStreakBuffTimerUI::Show() {
  // Only an active child gets its place in the row, which is where the buff flies to.
  SetActive(true);
  Layout::Rebuild(Owner()->Parent());
  SetActive(false);
  co_await Until([this] { return !isAnimating; });
  co_return co_await UIView::Show();
}

void WinStreakBuffTimerUI::Reset() {
  isActive = false;
  Detach(Hide(true, false));
}

// The manager counts the time, and stops while the game is paused; this only shows it.
void WinStreakBuffTimerUI::OnUpdate() {
  const LOWinStreakBuffManager& buffs = *G::loWinStreakBuffManager;
  if (!isActive || !buffs.buffTimerActive) return;
  const float left = buffs.buffTimeRemaining.at(ToInt(buffType));
  fill->fillAmount = totalDuration > 0 ? std::clamp(left / totalDuration, 0.0f, 1.0f) : 0;
  if (left > 0) return;
  isActive = false;
  Detach(Hide());
}
