#include "events/win_streak/win_streak_buff_lo.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(WinStreakBuffLO, LiveOpPanel);

namespace {

constexpr float kTimerRefreshSeconds = 1;
constexpr const char* kRewardSprites[] = {"ui_winstreakbuff_image_reward_item", "ui_winstreakbuff_image_reward_2",
                                          "ui_winstreakbuff_image_reward_3"};

LOWinStreakBuffManager& Buff() { return *G::loWinStreakBuffManager; }

}  // namespace

bool WinStreakBuffLO::SetThemedOrPlainSprite(const OptionalRef<Image>& image, const std::string& name,
                                             const std::string& theme) {
  if (!image) return false;
  auto sprite = G::asset->GetSprite(fmt::format("{}_{}", name, theme), /*disableLog=*/true);
  if (!sprite) sprite = G::asset->GetSprite(name, /*disableLog=*/true);
  image->Owner()->SetActive(sprite != nullptr);
  if (sprite) image->sprite = sprite;
  return sprite != nullptr;
}

void WinStreakBuffLO::ShowRewardIcon(int index) {
  for (int i = 0; i < static_cast<int>(rewardIcons.size()); ++i) rewardIcons[i]->Owner()->SetActive(i == index);
}

void WinStreakBuffLO::SetUpPreLevel() {
  useStaticWinStreakBuff = G::gameConfig->abTestConfig.useStaticWinStreakBuff;
  BindClick([] { Detach(G::uiRoot->ShowLOWinStreakBuffPopup(false, true)); });
  LOWinStreakBuffManager& buff = Buff();
  fillImage->fillAmount = buff.GetMilestoneProgress(-1, -1);
  TrySetText(progressText, fmt::format("{} / {}", buff.GetCurrentPoint(), buff.GetRequiredPoint(-1)));

  // The tray stays closed until the first buff; then the icon of the buff reached shows.
  const int reached = G::userData->loWinStreakBuffData.milestoneIndexCheck;
  const bool completed = buff.IsMilestoneCompleted();
  if (imageTray) imageTray->SetActive(reached < 1);
  currentMilestoneIndex = completed ? reached : std::max(reached - 1, 0);
  ShowRewardIcon(currentMilestoneIndex);
  if (rootBar) rootBar->SetActive(!completed);
  if (rootMax) rootMax->SetActive(completed);

  isLiveOpsActive = G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreakBuff);
  if (!isLiveOpsActive) return;
  const std::string theme = buff.Theme();
  SetThemedOrPlainSprite(bgImage.Get(), spriteNameBgImage, theme);
  const bool cover = SetThemedOrPlainSprite(itemTrayImage, spriteNameItemTrayCover, theme);
  if (itemTrayImage) itemTrayImage->Owner()->SetActive(cover && reached < 1);
  if (rootTimer) rootTimer->SetActive(!useStaticWinStreakBuff);
  if (timerText) timerText->SetText(ToPrettySimpleTime(buff.GetRemainingTime()));
  for (size_t i = 0; i < std::size(kRewardSprites) && i < rewardIcons.size(); ++i) {
    TrySetSprite(rewardIcons[i], G::asset->GetSprite(kRewardSprites[i]));
  }
}

void WinStreakBuffLO::OnUpdate() {
  if (!isLiveOpsActive || useStaticWinStreakBuff || !timerText) return;
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < kTimerRefreshSeconds) return;
  dtBuffer -= kTimerRefreshSeconds;
  timerText->SetText(ToPrettySimpleTime(Buff().GetRemainingTime()));
}
