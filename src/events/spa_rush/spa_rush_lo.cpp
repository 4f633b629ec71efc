/*
 * Fills the pre-level panel in one pass from the spa rush manager: bar, count and reward icon
 * first, then the themed art from the live event's schedule. It keeps no state of its own, so
 * SetUpPreLevel has to be called again to show new points.
 */
#include "events/spa_rush/spa_rush_lo.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(SpaRushLO, LiveOpPanel);

namespace {

constexpr const char* kSeveralRewardsSprite = "ui_common_lo_image_reward_1";
constexpr int kRewardIconVersion = 1;

}  // namespace

void SpaRushLO::SetUpPreLevel() {
  BindClick([] { Detach(G::uiRoot->ShowLOSpaRushPopup(false)); });
  const LOSpaRushManager& rush = *G::loSpaRushManager;
  // The bar covers the current milestone alone, while the text shows totals: with thresholds 10
  // and 25 and 16 points the bar stands at 0.4 and the text reads "16 / 25".
  fillImage->fillAmount = rush.GetMilestoneProgress(-1);
  TrySetText(progressText, fmt::format("{} / {}", rush.GetCurrentPoint(), rush.GetRequiredPoint()));

  // One reward shows itself; several show as a gift.
  const std::vector<PlayerCurrency> rewards = rush.GetCurrentMilestoneRewards();
  if (rewards.size() >= 2) {
    TrySetSprite(rewardIcon, G::asset->GetSprite(kSeveralRewardsSprite));
  } else if (!rewards.empty()) {
    const PlayerCurrency& reward = rewards.front();
    TrySetSprite(rewardIcon, G::asset->GetCurrencySprite(reward.type, G::sagaMapService->GetCurrentMapId(), reward.id,
                                                         kRewardIconVersion));
  }

  const LiveEventManager& events = *G::liveEventManager;
  // Without an active event there is no theme to read, so the images keep the art they have.
  if (!events.IsLiveOpsActive(LiveOpsType::CustomerFrenzy)) return;
  const std::string theme = events.GetLiveOpsConfig(LiveOpsType::CustomerFrenzy)->themeId;
  SetThemedSprite(bgImage, spriteNameBgImage, theme);
  SetThemedSprite(characterImage, spriteNameCharacterImage, theme);
  if (acc1Image) SetThemedSprite(acc1Image.Get(), spriteNameAcc1Image, theme);
  if (acc2Image) SetThemedSprite(acc2Image.Get(), spriteNameAcc2Image, theme);
}
