/*
 * Fills a popup with a spa's name, picture and gifts, and turns a tap on its button into the
 * claim. Fill stores the spa id and the gifts, and the tap works from those stored values, so the
 * popup must be filled before it is shown. Show and Hide switch the taps on and off and tell the
 * tutorial registry when the popup can be found.
 */
#include "meta/saga/saga_map_spa_location_claim.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/font_material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_reward_icons.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaMapSpaLocationClaim, UIPopup);

void SagaMapSpaLocationClaim::OnCreated() { claimBtn->onClick.Add(this, &SagaMapSpaLocationClaim::OnClaimClicked); }

Task<> SagaMapSpaLocationClaim::SetUp(ViewData viewData) {
  Fill(viewData);
  co_return;
}

void SagaMapSpaLocationClaim::Fill(const ViewData& viewData) {
  SetCopy();
  SetSpa(viewData.SpaId);
  SetGifts(viewData.Currencies);
}

void SagaMapSpaLocationClaim::SetCopy() {
  txtWindowTitle->SetCopyKey("Popup_NewSpa_Title_Unlock");
  txtRewards->SetCopyKey("Popup_NewSpa_Reward");
  if (claimBtn->txt) claimBtn->txt->SetCopyKey("Popup_NewSpa_Button_Unlock");
}

void SagaMapSpaLocationClaim::SetSpa(int spaId) {
  currentSpaId = spaId;
  // Sprites and names are numbered from 0, spa ids from 1: spa 3 takes spa_location_2 and
  // name_chapter_2.
  TrySetSprite(spaLocationIcon, G::asset->GetSprite(fmt::format("spa_location_{}", currentSpaId - 1)));
  txtSpaLocationTitle->SetCopyKey(fmt::format("name_chapter_{}", currentSpaId - 1));
}

void SagaMapSpaLocationClaim::SetGifts(const std::vector<CurrencyDisplayData>& gifts) {
  rewardsData = gifts;
  SagaRewardIcons::Fill(rewardArea, rewardsData, false, false, nullptr, rewardFontMaterial);
}

Task<bool> SagaMapSpaLocationClaim::Show() {
  const bool shown = co_await UIPopup::Show();
  // A showing that fails leaves the popup unregistered and its button without effect.
  if (shown) {
    G::tutorialAgentRegistry->Register(Ref<Object>(this));
    isShow = true;
  }
  co_return shown;
}

// A flow that waits for the closing sees the window closed before the tutorials forget it.
Task<bool> SagaMapSpaLocationClaim::Hide() {
  // Cleared before the wait, so that a second tap during the closing animation can't claim again.
  isShow = false;
  const bool hidden = co_await UIPopup::Hide();
  if (hidden) {
    co_await NextFrame();
    G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  }
  co_return hidden;
}

void SagaMapSpaLocationClaim::OnClaimClicked() {
  if (!isShow) return;
  // The claim doesn't hang on the ad flow: its callback is empty, and the next line claims at
  // once.
  G::interstitialAdHandler->TryStartInterstitialFlow("UnlockSpa", [] {});
  G::sagaMapHandler->ClaimSpaLocation(currentSpaId);
  ClosePopup();
  std::vector<PlayerCurrency> rewards;
  for (const auto& record : rewardsData) rewards.push_back(record.Currency);
  F::AnimateCurrencies(rewards, false, false, nullptr);
}

void SagaMapSpaLocationClaim::PlayCurtainSFX() { G::audioPlayer->PlayClip(AudioType::unlock_spa_curtain); }

void SagaMapSpaLocationClaim::PlayRevealSFX() { G::audioPlayer->PlayClip(AudioType::unlock_spa_reveal); }

bool SagaMapSpaLocationClaim::IsOpen(const std::string& address) const {
  return address == windowAddress && Owner()->ActiveSelf();
}

// The names must match the events set in the animation clip; an event with another name is
// ignored.
void SagaMapSpaLocationClaim::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "PlayCurtainSFX") PlayCurtainSFX();
  if (event.name == "PlayRevealSFX") PlayRevealSFX();
}
