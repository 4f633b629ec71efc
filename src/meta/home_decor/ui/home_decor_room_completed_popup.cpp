/*
 * Fills the popup with the room's name and the rewards it is handed, showing the reward row and
 * the claim button only after the row is filled. Pressing claim ends in OnClose, which releases
 * the displayed gem and coin values, hides the popup and reports the press.
 */
#include "meta/home_decor/ui/home_decor_room_completed_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/ui/home_decor_reward_row.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorRoomCompletedPopup, UIPopup);

Task<> HomeDecorRoomCompletedPopup::Setup(HouseInfoData infoData, std::vector<CurrencyDisplayData> rewards) {
  isClosing = false;
  rtRewardContainer->SetActive(false);
  // Clearing first keeps a single handler on the button when Setup runs again on the same popup.
  btnClaim->onClick.Clear();
  btnClaim->onClick.Add(this, &HomeDecorRoomCompletedPopup::OnClose);
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  txtTitle->SetText(
      CopyUtil::Format(copy("Popup_Meta_Complete_ClaimReward_Title"), "0", G::homeDecorManager->GetRoomName(infoData)));
  txtDesc->SetText(copy("Popup_Meta_Complete_ClaimReward_Desc"));
  if (btnClaim->txt) btnClaim->txt->SetText(copy("Popup_Meta_Complete_ClaimReward_Claim"));
  rootBtnClaim->SetActive(false);
  HomeDecorRewardRow::Fill(currencyDisplayViews, rewards, false);
  rtRewardContainer->SetActive(true);
  rootBtnClaim->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
  co_return;
}

void HomeDecorRoomCompletedPopup::OnClose() {
  // exchange returns the old value while setting the flag, so a second press during the hide
  // returns here and is not tracked twice. Setup resets the flag for the next showing.
  if (std::exchange(isClosing, true)) return;
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Gems, false);
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, false);
  Detach(Hide());
  G::gameSupport->trackingHandler->TrackHomeDecorUiPressed("collect_rent");
}
