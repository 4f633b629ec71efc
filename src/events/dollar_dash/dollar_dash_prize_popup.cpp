/*
 * Fills the prize windows through the shared RacePrizePopup. The constructor hands over the dollar
 * dash's texts, and Setup passes a tier's rewards on to SetUpRewards; the generic variant then
 * adds the picture of its box.
 */
#include "events/dollar_dash/dollar_dash_prize_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "events/dollar_dash/dollar_dash_popup.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(DollarDashPrizePopup, RacePrizePopup);
REGISTER_CLASS(DollarDashGenericRewardPopup, DollarDashPrizePopup);
REGISTER_CLASS(DollarDashRewardPopup, DollarDashPrizePopup);

namespace {

// The skip and claim keys are spelled so in the copy tables.
const RacePrizePopup::RaceTexts kDollarDashTexts = {.race = LiveOpsType::CashFrenzy,
                                                    .completeDesc = "Popup_LiveOps_CashFrenzy_RewardComplete_Desc",
                                                    .rewardTitle = "Popup_LiveOps_CashFrenzy_Reward_Title",
                                                    .yourReward = "Popup_LiveOps_CashFrenzy_Reward_Desc",
                                                    .skip = "Popup_LiveOps_Cashfrenzy_Reward_Skip",
                                                    .claim = "Popup_LiveOps_Cashfrenzy_Reward_Claim"};

}  // namespace

DollarDashPrizePopup::DollarDashPrizePopup() : RacePrizePopup(kDollarDashTexts) {}

// All rewards go into one container, so three rewards make one container of three. An empty list
// makes no container at all.
Task<> DollarDashPrizePopup::Setup(std::vector<PlayerCurrency> rewards) {
  std::vector<PlayerCurrencyContainer> containers;
  if (!rewards.empty()) containers.push_back({.Items = std::move(rewards)});
  return SetUpRewards(std::move(containers));
}

// Hides the main window directly instead of through its close button, which does nothing while the
// claim flow is running.
void DollarDashPrizePopup::HideRaceWindow() {
  if (const auto main = G::uiRoot->dollarDashPopup.IfOpen()) Detach(main->Hide());
}

Task<> DollarDashGenericRewardPopup::Setup(std::vector<PlayerCurrency> rewards, int boxTier) {
  co_await DollarDashPrizePopup::Setup(std::move(rewards));
  // Needs the reward views, so it follows the base setup. A boxTier of 2 picks
  // "ui_common_lo_image_reward_2".
  if (imageChest && !rewardViews.empty())
    TrySetSprite(imageChest.Get(), G::asset->GetSprite(fmt::format("ui_common_lo_image_reward_{}", boxTier)));
}
