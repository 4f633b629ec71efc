/*
 * Shows the buff streak as a bar, a reward icon, a tray and a max marker, and animates what a
 * finished level changed. SetUpPreLevel draws the current state at once, while SetUpFinishScreen
 * first draws the state before the level and then detaches SetProgress or ResetProgress to play
 * the change. The buff manager and the saved milestone index supply the numbers. Both setups also
 * record whether the event runs, which OnUpdate needs before it refreshes the timer.
 */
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
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(WinStreakBuffLO, LiveOpPanel);

namespace {

constexpr float kTimerRefreshSeconds = 1;
constexpr float kStepSeconds = 1;
constexpr const char* kRewardSprites[] = {"ui_winstreakbuff_image_reward_item", "ui_winstreakbuff_image_reward_2",
                                          "ui_winstreakbuff_image_reward_3"};

LOWinStreakBuffManager& Buff() { return *G::loWinStreakBuffManager; }

}  // namespace

bool WinStreakBuffLO::SetThemedOrPlainSprite(const OptionalRef<Image>& image, const std::string& name,
                                             const std::string& theme) {
  if (!image) return false;
  // The theme is appended to the name, so theme "x" asks for the name followed by "_x". A miss is
  // expected on either try, hence the silenced log.
  auto sprite = G::asset->GetSprite(fmt::format("{}_{}", name, theme), /*disableLog=*/true);
  if (!sprite) sprite = G::asset->GetSprite(name, /*disableLog=*/true);
  image->Owner()->SetActive(sprite != nullptr);
  if (sprite) image->sprite = sprite;
  return sprite != nullptr;
}

void WinStreakBuffLO::ShowRewardIcon(int index) {
  // Exactly one icon shows for an index within the list; an index outside it hides them all.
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
  // While milestones remain, the icon is one behind the saved index: 2 shows icon 1, and 0 is held
  // at icon 0. Once all are completed the index is used as it is, so 2 shows icon 2.
  currentMilestoneIndex = completed ? reached : std::max(reached - 1, 0);
  ShowRewardIcon(currentMilestoneIndex);
  if (rootBar) rootBar->SetActive(!completed);
  if (rootMax) rootMax->SetActive(completed);

  isLiveOpsActive = G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreakBuff);
  if (isLiveOpsActive) DressLiveOp(reached < 1);
}

void WinStreakBuffLO::DressLiveOp(bool trayClosed) {
  LOWinStreakBuffManager& buff = Buff();
  const std::string theme = buff.Theme();
  SetThemedOrPlainSprite(bgImage.Get(), spriteNameBgImage, theme);
  const bool cover = SetThemedOrPlainSprite(itemTrayImage, spriteNameItemTrayCover, theme);
  // Must follow the sprite call, which switches the cover on whenever it finds a picture; this
  // hides it again if the tray is already open.
  if (itemTrayImage) itemTrayImage->Owner()->SetActive(cover && trayClosed);
  if (rootTimer) rootTimer->SetActive(!useStaticWinStreakBuff);
  if (timerText) timerText->SetText(ToPrettySimpleTime(buff.GetRemainingTime()));
  // Bounded by both lists, so a panel with fewer icons than sprites, or more, stays within range.
  for (size_t i = 0; i < std::size(kRewardSprites) && i < rewardIcons.size(); ++i) {
    TrySetSprite(rewardIcons[i], G::asset->GetSprite(kRewardSprites[i]));
  }
}

// The saved milestone has already moved on when this level reached one, so the icon and the bar of the milestone
// the level was played for are worked out from where the level began.
void WinStreakBuffLO::SetUpFinishScreen(bool levelPassed) {
  useStaticWinStreakBuff = G::gameConfig->abTestConfig.useStaticWinStreakBuff;
  BindClick([] { Detach(G::uiRoot->ShowLOWinStreakBuffPopup(false, false)); });
  LOWinStreakBuffManager& buff = Buff();
  // Kept in a member because SetProgress reads it after its first delay to work out the fill.
  lastMilestoneIndex = buff.milestoneIndexWhenEnterLevel;
  const int entered = lastMilestoneIndex;
  const bool completed = buff.IsMilestoneCompleted();
  const int reached = G::userData->loWinStreakBuffData.milestoneIndexCheck;
  const int points = buff.GetCurrentPoint();

  int shown = 0;
  // A passed level that reached a milestone shows the one before the saved index: entered at 1 and
  // now at 2 gives 1, while entered at 2 and still at 2 gives 2. After completion the comparison
  // is with one more than the saved index: with 2 saved, entering at 2 gives 1 and entering at 3
  // gives 2. A lost level stays at 0.
  if (levelPassed && entered != (completed ? reached + 1 : reached)) {
    shown = reached - 1;
  } else if (levelPassed) {
    shown = reached;
  }
  // After completion the bar is measured against the milestone the level was entered with, while
  // the icon still follows the shown one.
  const int progressIndex = completed ? entered : shown;
  const int target = buff.GetRequiredPoint(levelPassed ? progressIndex : entered);

  if (levelPassed) {
    // Starts one point short, so that SetProgress has the newly earned point left to animate.
    fillImage->fillAmount = buff.GetMilestoneProgress(progressIndex, points - 1);
  } else {
    // A lost streak that had reached the first milestone starts from a full bar, which
    // ResetProgress then drains.
    fillImage->fillAmount = points >= buff.GetRequiredPoint(0) ? 1 : buff.GetMilestoneProgress(progressIndex, points);
  }
  SetRewardIcon(shown);
  // With all milestones completed and a target of 10, 10 points keep the bar, so that SetProgress
  // can fill it before swapping in the max marker; 11 points show the marker from the start.
  if (rootBar) rootBar->SetActive(!completed || points == target);
  if (rootMax) rootMax->SetActive(completed && points > target);

  if (levelPassed) {
    if (imageTray) imageTray->SetActive(shown == 0);
    Detach(SetProgress(points, target, /*fromClosed=*/shown == 0));
  } else {
    if (imageTray) imageTray->SetActive(entered < 1);
    Detach(ResetProgress());
  }

  isLiveOpsActive = G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreakBuff);
  if (isLiveOpsActive) DressLiveOp(shown == 0);
  // Comes last, because the points, target and completion used above describe the streak that this
  // call ends.
  if (!levelPassed) buff.LoseWinStreakBuff();
}

Task<> WinStreakBuffLO::SetProgress(int currProgress, int progressTarget, bool fromClosed) {
  // The panel can be destroyed during any wait, so this reference is tested after each one before
  // members are touched again.
  const Ref<WinStreakBuffLO> self(this);
  // Earning the third of 5 points first reads "2 / 5" and turns to "3 / 5" after the fill; the max
  // keeps 0 points from reading as -1.
  TrySetText(progressText, fmt::format("{} / {}", std::max(0, currProgress - 1), progressTarget));
  co_await Delay(kStepSeconds);
  if (!self) co_return;
  co_await AnimateFill(Buff().GetMilestoneProgress(lastMilestoneIndex, -1));
  if (!self) co_return;
  TrySetText(progressText, fmt::format("{} / {}", currProgress, progressTarget));
  // Only landing exactly on the target counts as reaching it. Points below it, or beyond the last
  // one, end here without a celebration.
  if (currProgress != progressTarget) co_return;

  SetTriggerUIAnim(fromClosed ? "OpenTransition" : "MilestoneAchieved");
  G::audioPlayer->PlayClip(AudioType::lo_winstreakbuff_milestone);
  co_await Delay(kStepSeconds);
  if (!self) co_return;
  LOWinStreakBuffManager& buff = Buff();
  if (buff.IsMilestoneCompleted()) {
    if (rootBar) rootBar->SetActive(false);
    if (rootMax) rootMax->SetActive(true);
    co_return;
  }
  const int nextTarget = buff.GetRequiredPoint(-1);
  // Emptied so that the bar grows afresh towards the next milestone. If 5 points reached this one
  // and the next needs 8, the text ends as "5 / 8".
  fillImage->fillAmount = 0;
  co_await AnimateFill(buff.GetMilestoneProgress(G::userData->loWinStreakBuffData.milestoneIndexCheck, currProgress));
  if (self) TrySetText(progressText, fmt::format("{} / {}", currProgress, nextTarget));
}

Task<> WinStreakBuffLO::ResetProgress() {
  // An empty bar has nothing to drain, so the bar, marker, tray and text stay as the setup left
  // them.
  if (fillImage->fillAmount <= 0) co_return;
  const Ref<WinStreakBuffLO> self(this);
  // The bar replaces the max marker first, otherwise a streak lost after the last milestone would
  // drain out of sight.
  if (rootBar) rootBar->SetActive(true);
  if (rootMax) rootMax->SetActive(false);
  TrySetText(progressText, "");
  co_await Delay(kStepSeconds);
  if (!self) co_return;
  if (imageTray) imageTray->SetActive(true);
  SetTriggerUIAnim("Lose");
  co_await AnimateFill(0);
  if (self) TrySetText(progressText, fmt::format("{} / {}", 0, Buff().GetRequiredPoint(0)));
}

void WinStreakBuffLO::SetRewardIcon(int index) {
  // Takes a milestone index, not an icon index, and turns one into the other by the same rule as
  // SetUpPreLevel.
  ShowRewardIcon(Buff().IsMilestoneCompleted() ? std::max(index, 0) : std::max(index - 1, 0));
}

void WinStreakBuffLO::RefreshRewardIcon() { SetRewardIcon(G::userData->loWinStreakBuffData.milestoneIndexCheck); }

void WinStreakBuffLO::OnUpdate() {
  if (!isLiveOpsActive || useStaticWinStreakBuff || !timerText) return;
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < kTimerRefreshSeconds) return;
  // Subtracting keeps the remainder: 1.02 seconds leave 0.02 for the next round, so the refreshes
  // do not drift as they would if the buffer were set to zero.
  dtBuffer -= kTimerRefreshSeconds;
  timerText->SetText(ToPrettySimpleTime(Buff().GetRemainingTime()));
}
