/*
 * Fits the shared race prize window to the spa rush: the constructor hands the base the event type
 * and text keys, and SetUp passes the rewards on to SetUpRewards. HideRaceWindow tells the base
 * which main window to close. The generic variant adds a chest picture once its rewards are set
 * up, while the last milestone's variant adds nothing of its own.
 */
#include "events/spa_rush/lo_spa_rush_prize_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "events/spa_rush/spa_rush_popup.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(LOSpaRushPrizePopup, RacePrizePopup);
REGISTER_CLASS(LOSpaRushGenericRewardPopup, LOSpaRushPrizePopup);
REGISTER_CLASS(LOSpaRushRewardPopup, LOSpaRushPrizePopup);

namespace {

const RacePrizePopup::RaceTexts kSpaRushTexts = {.race = LiveOpsType::CustomerFrenzy,
                                                 .completeDesc = "Popup_LiveOps_NewCustomerFrenzy_RewardComplete_Desc",
                                                 .rewardTitle = "Popup_LiveOps_NewCustomerFrenzy_Reward_Title",
                                                 .yourReward = "Popup_LiveOps_NewCustomerFrenzy_Reward_Desc",
                                                 .skip = "Popup_LiveOps_NewCustomerFrenzy_Reward_Skip",
                                                 .claim = "Popup_LiveOps_NewCustomerFrenzy_Reward_Claim"};

}  // namespace

LOSpaRushPrizePopup::LOSpaRushPrizePopup() : RacePrizePopup(kSpaRushTexts) {}

Task<> LOSpaRushPrizePopup::SetUp(std::vector<PlayerCurrencyContainer> rewardDatas) {
  return SetUpRewards(std::move(rewardDatas));
}

void LOSpaRushPrizePopup::HideRaceWindow() {
  if (const auto main = G::uiRoot->LOSpaRushPopup.IfOpen()) Detach(main->Hide());
}

Task<> LOSpaRushGenericRewardPopup::SetUp(std::vector<PlayerCurrencyContainer> rewardDatas) {
  // Awaited first, because the test below reads rewardViews, which has to reflect these rewards.
  co_await SetUpRewards(std::move(rewardDatas));
  // The chest is dressed only if the layout has one and there is at least one reward view.
  if (imageChest && !rewardViews.empty())
    TrySetSprite(imageChest.Get(), G::asset->GetSprite("ui_common_lo_image_reward_1"));
}
