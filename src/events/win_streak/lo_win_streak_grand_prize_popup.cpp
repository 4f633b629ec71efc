/*
 * Plays the claim of the grand prize: a press triggers the animation, and once that has switched
 * on the reward container the rewards are revealed. SetTexts prepares the window for each showing
 * and lets it be claimed again.
 */
#include "events/win_streak/lo_win_streak_grand_prize_popup.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LOWinStreakGrandPrizePopup, WinStreakPrizePopup);

namespace {

constexpr float kBeforeRevealSeconds = 1;
constexpr float kFadeSeconds = 0.375f;

}  // namespace

void LOWinStreakGrandPrizePopup::OnCreated() {
  WinStreakPrizePopup::OnCreated();
  // Added once when the window is created, not at each set-up, so there is nothing to clear.
  claimButton->onClick.Add(this, &LOWinStreakGrandPrizePopup::OnClaimPressed);
}

void LOWinStreakGrandPrizePopup::SetTexts(const std::string& title) {
  claimed = false;
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  openStateRibbonText->SetText(title);
  rewardStateRibbonText->SetText(title);
  confirmStateTitleText->SetText(copy("Popup_WinStreakNew_GrandPrize_Title"));
  confirmStateDescText->SetText(copy("Popup_WinStreakNew_GrandPrize_Desc"));
  const std::string congratulations = copy("Popup_WinStreakNew_RewardSummary_Desc_Congratulations");
  openStateCongratulationsText->SetText(congratulations);
  rewardStateCongratulationsText->SetText(congratulations);
  rewardStateYourRewardText->SetText(copy("Popup_WinStreakNew_RewardSummary_Desc_YourRewrads"));
  continueButtonText->SetText(copy("Popup_WinStreakNew_RewardSummary_Button_Claim"));
  claimButtonText->SetText(copy("Popup_WinStreakNew_GrandPrize_Button_Claim"));
}

void LOWinStreakGrandPrizePopup::OnClaimPressed() { Detach(ClaimSequence()); }

// The rewards were deposited with the claim; this only shows them, once for each set-up.
Task<> LOWinStreakGrandPrizePopup::ClaimSequence() {
  // The exchange returns the old value while setting the new one, so a second press gets true and
  // leaves.
  if (std::exchange(claimed, true)) co_return;
  TrySetTrigger(popupAnim, "ShowRewards");
  G::audioPlayer->PlayClip(AudioType::lo_winstreak_grandprize);
  // The wait also ends if the container disappears, so it cannot go on for ever after the window
  // is destroyed; the next check then stops the sequence.
  co_await Until([container = rewardContainer] { return !container || container->ActiveInHierarchy(); });
  if (!IsAlive()) co_return;
  Layout::Rebuild(rewardContainer);
  co_await Delay(kBeforeRevealSeconds);
  co_await RevealRewards(kFadeSeconds);
}
