/*
 * Dresses the popup for a milestone's chest and starts the reveal of its rewards. The base popup's
 * SetUp builds the reward views and then calls SetTexts, so the chest and wording are in place
 * before Show. Show runs the reveal beside the base popup's own opening, and the reveal waits
 * until the reward container is active.
 */
#include "events/win_streak/lo_win_streak_regular_prize_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"

REGISTER_CLASS(LOWinStreakRegularPrizePopup, WinStreakPrizePopup);

namespace {

constexpr float kBeforeRevealSeconds = 0.25f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void LOWinStreakRegularPrizePopup::SetTexts(const std::string& title) {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  // The index counts from 0 and the sprite names from 1: index 2 loads reward_3_1 for the top of
  // the chest and reward_3_0 for the bottom.
  const int milestone = G::loWinStreakManager->CurrentMilestoneIndex() + 1;
  TrySetSprite(imageChestTop, G::asset->GetSprite(fmt::format("ui_winstreak_image_reward_{}_1", milestone)));
  TrySetSprite(imageChestBot, G::asset->GetSprite(fmt::format("ui_winstreak_image_reward_{}_0", milestone)));
  ribbonText->SetText(title);
  ribbonText2->SetText(title);
  const std::string congratulations = copy("Popup_WinStreakNew_RewardSummary_Desc_Congratulations");
  congratulationsText->SetText(congratulations);
  congratulationsText2->SetText(congratulations);
  const std::string yourRewards = copy("Popup_WinStreakNew_RewardSummary_Desc_YourRewrads");
  yourRewardText->SetText(yourRewards);
  yourRewardText2->SetText(yourRewards);
  continueButtonText->SetText(copy("Popup_WinStreakNew_RewardSummary_Button_Claim"));
}

Task<bool> LOWinStreakRegularPrizePopup::Show() {
  Detach(RevealWhenLaidOut());
  co_return co_await WinStreakPrizePopup::Show();
}

Task<> LOWinStreakRegularPrizePopup::RevealWhenLaidOut() {
  // The container is captured by itself, so the wait does not read the popup's members; a
  // container that is gone also ends it, and IsAlive then stops the rest.
  co_await Until([container = rewardContainer] { return !container || container->ActiveInHierarchy(); });
  if (!IsAlive()) co_return;
  Layout::Rebuild(rewardContainer);
  co_await Delay(kBeforeRevealSeconds);
  co_await RevealRewards(kFadeSeconds);
}
