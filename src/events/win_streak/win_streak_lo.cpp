/*
 * Fills the pre-level panel once from the win streak manager: bar, points, the prize of the
 * current milestone and the art. Nothing here updates afterwards, so SetUpPreLevel has to run
 * again to show a changed streak. Pressing the panel opens the main popup without its intro.
 */
#include "events/win_streak/win_streak_lo.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(WinStreakLO, LiveOpPanel);

void WinStreakLO::SetUpPreLevel() {
  BindClick([] { Detach(G::uiRoot->ShowLOWinStreakPopup(false)); });
  const LOWinStreakManager& streak = *G::loWinStreakManager;
  fillImage->fillAmount = streak.GetMilestoneProgress(-1);
  TrySetText(progressText, fmt::format("{} / {}", streak.GetCurrentPoint(), streak.GetRequiredPoint()));
  // The milestone's number counts from 1; a prize without a glow of its own goes without.
  const std::string reward = fmt::format("ui_winstreak_image_reward_{}", streak.CurrentMilestoneIndex() + 1);
  TrySetSprite(rewardIcon, G::asset->GetSprite(reward));
  if (rewardIconGlow) {
    const auto glow = G::asset->GetSprite(reward + "_glow", /*disableLog=*/true);
    // Switched both ways, so a glow left from an earlier milestone disappears when the current
    // prize has none.
    rewardIconGlow->Owner()->SetActive(glow != nullptr);
    if (glow) rewardIconGlow->sprite = glow;
  }
  const LiveEventManager& events = *G::liveEventManager;
  // The plain art stays until the event is active and its FTUE is done. The early return also
  // keeps the config below from being read while no event is active.
  if (!events.IsLiveOpsActive(LiveOpsType::WinStreak) || !streak.HasDoneFTUE()) {
    SetPlainSprite(bgImage, spriteNameBgImage);
    SetPlainSprite(characterImage, spriteNameCharacterImage);
    return;
  }
  const std::string theme = events.GetLiveOpsConfig(LiveOpsType::WinStreak)->themeId;
  SetThemedSprite(bgImage, spriteNameBgImage, theme);
  SetThemedSprite(characterImage, spriteNameCharacterImage, theme);
}
