/*
 * Offers the choice at a reached milestone between taking the prize and playing on, with the
 * prizes read from the manager's current milestone. Setup fills the window, and Show then opens
 * the right-hand tooltip by itself. The left button leads on to the confirmation popup, while the
 * right one advances the manager and has the main popup, if open, move its display along. Neither
 * button grants a prize here.
 */
#include "events/win_streak/lo_win_streak_milestone_reached_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "events/win_streak/lo_win_streak_popup.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

REGISTER_CLASS(LOWinStreakMilestoneReachedPopup, RewardTooltipPopup);

namespace {

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

}  // namespace

void LOWinStreakMilestoneReachedPopup::OnCreated() {
  buttonLeftPrize->onClick.Add(this, &LOWinStreakMilestoneReachedPopup::OnButtonLeftPrizePressed);
  buttonRightPrize->onClick.Add(this, &LOWinStreakMilestoneReachedPopup::OnButtonRightPrizePressed);
  buttonLeftPrizeInfo->onClick.Add(this, [this] { ShowTooltip(leftTooltip); });
  buttonRightPrizeInfo->onClick.Add(this, [this] { ShowTooltip(rightTooltip); });
}

std::vector<Ref<BaseTooltipView>> LOWinStreakMilestoneReachedPopup::Tooltips() const {
  return {leftTooltip, rightTooltip};
}

void LOWinStreakMilestoneReachedPopup::Setup() {
  textTitle->SetText(Copy("Popup_WinStreakNew_Selection_Title"));
  textDesc->SetText(Copy("Popup_WinStreakNew_Selection_Desc"));
  textLeftPrize->SetText(Copy("Popup_WinStreakNew_Selection_CurrentPrize_Title"));
  textLeftPrizeButton->SetText(Copy("Popup_WinStreakNew_Selection_CurrentPrize_Button"));
  textRightPrize->SetText(Copy("Popup_WinStreakNew_Selection_GrandPrize_Title"));
  textRightPrizeButton->SetText(Copy("Popup_WinStreakNew_Selection_GrandPrize_Button"));
  // The same English word in every language.
  textOr->SetText("OR");

  const LOWinStreakManager& manager = *G::loWinStreakManager;
  const int index = manager.CurrentMilestoneIndex();
  // At the last milestone the current prize and the grand prize are one and the same, so the left
  // column is hidden. With three milestones, index 0 gives picture 1 and both columns, index 2
  // gives picture 3 and the right column alone.
  isGrandPrize = index + 1 == manager.MilestoneCount();
  TrySetSprite(imageCurrentReward, G::asset->GetSprite(fmt::format("ui_winstreak_image_reward_{}", index + 1)));
  TrySetActive(rootLeftPrize, !isGrandPrize);

  const auto& milestones = manager.Milestones();
  // With no milestones the last index would be -1 and at() would throw, so the texts stay set but
  // the tooltips and the sound are left out.
  if (milestones.empty()) return;
  const auto rewardsOf = [&](int i) { return PlayerCurrency::BatchConvert(milestones.at(i).rewards); };
  leftTooltip->Setup(rewardsOf(std::min(index, manager.MilestoneCount() - 1)), false, false,
                     CurrencyDisplayShape::Tooltip);
  rightTooltip->Setup(rewardsOf(manager.MilestoneCount() - 1), false, false, CurrencyDisplayShape::Tooltip);
  G::audioPlayer->PlayClip(AudioType::managerbundle_popup);
}

Task<bool> LOWinStreakMilestoneReachedPopup::Show() {
  const bool shown = co_await RewardTooltipPopup::Show();
  if (shown && IsAlive()) {
    rightTooltip->HideTooltipImmediately();
    ShowTooltip(rightTooltip);
  }
  co_return shown;
}

void LOWinStreakMilestoneReachedPopup::OnButtonLeftPrizePressed() {
  // Once the prize is claimed there is nothing left to confirm.
  if (G::userData->loWinStreakData.rewardClaimed) return;
  Detach(Hide());
  G::uiRoot->ShowLOWinStreakConfirmationPopup();
}

void LOWinStreakMilestoneReachedPopup::OnButtonRightPrizePressed() {
  // Advancing comes before the refresh, because the main popup lays itself out from the manager's
  // current index and animates from the one before it.
  G::loWinStreakManager->AdvanceMilestone();
  Detach(Hide());
  if (const auto main = G::uiRoot->loWinStreakPopup.IfOpen()) main->RefreshRewardState(true);
  G::audioPlayer->PlayClip(AudioType::chainedoffer_newitem_special);
}
