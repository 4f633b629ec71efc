/*
 * Fills the popup of a spa that is still closed and keeps nothing of the view data afterwards. A
 * config flag picks one of two layouts, with or without keys, and the buttons of both lead to the
 * same search for a level.
 */
#include "meta/saga/saga_map_spa_location_locked.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/font_material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_reward_icons.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaMapSpaLocationLocked, UIPopup);

void SagaMapSpaLocationLocked::OnCreated() {
  findBtn->onClick.Add(this, &SagaMapSpaLocationLocked::OnFindClicked);
  playBtn->onClick.Add(this, &SagaMapSpaLocationLocked::OnFindClicked);
  closeBtn->onClick.Add(this, &SagaMapSpaLocationLocked::OnCloseClicked);
}

Task<> SagaMapSpaLocationLocked::SetUp(ViewData viewData) {
  const bool keyless = G::gameConfig->abTestConfig.removeKeys;
  // Exactly one root is active. The texts of both are filled in either case; only the gifts go to
  // the area of the chosen layout.
  rootShowKey->SetActive(!keyless);
  rootHideKey->SetActive(keyless);
  keyAmount->SetText(fmt::format("{}/{}", viewData.TotalKeys, viewData.NeededKeys));
  txtTitle->SetCopyKey("Popup_NewSpa_Title_Lock");
  txtRequirements->SetCopyKey("Popup_NewSpa_Lock_Required");
  txtRewards->SetCopyKey("Popup_NewSpa_Lock_Reward");
  txtRewardsRootHideKey->SetCopyKey("Popup_NewSpa_Lock_Reward");
  if (findBtn->txt) findBtn->txt->SetCopyKey("Popup_NewSpa_Lock_Button_Find");
  if (playBtn->txt) playBtn->txt->SetCopyKey("Test_Popup_NewSpa_Lock_Button_Find");
  // Spa ids count from 1 and the art from 0, so spa 4 shows spa_location_3.
  TrySetSprite(spaLocationIcon, G::asset->GetSprite(fmt::format("spa_location_{}", viewData.SpaId - 1)));
  txtSpaLocationTitle->SetCopyKey(fmt::format("name_chapter_{}", viewData.SpaId - 1));
  SagaRewardIcons::Fill(keyless ? rewardAreaRootHideKey : rewardArea, viewData.Currencies, false, false, nullptr,
                        rewardFontMaterial);
  co_return;
}

void SagaMapSpaLocationLocked::OnFindClicked() {
  // The search is detached, so the popup starts to close without waiting for it to end.
  Detach(G::sagaMapHandler->FindLevelWithKey());
  ClosePopup();
}
