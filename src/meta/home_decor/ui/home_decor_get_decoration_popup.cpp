/*
 * Fills a reward popup from a list of currencies and closes it on claim. ShowPurchases hides the
 * rewards and the button, loads the icon bundles, fills the rows and then shows both, so nothing
 * half filled is seen. Its task ends once the popup is filled, not when the player claims.
 * isClosing guards the way out until the next ShowPurchases.
 */
#include "meta/home_decor/ui/home_decor_get_decoration_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "data/db/db_service.h"
#include "data/db/home_decor_rows.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/ui/home_decor_reward_row.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorGetDecorationPopup, UIPopup);

CurrencyDisplayStyle HomeDecorGetDecorationPopup::RewardStyle() {
  return {.SagaMapId = G::sagaMapService->sagaMapId,
          .displayShape = CurrencyDisplayShape::Overlay,
          .imageSize = Vec2(302, 634),
          .fontSize = 63,
          .fontColor = Color(),
          .fontOffset = Vec2(0),
          .fontRectSize = Vec2(270, 70)};
}

void HomeDecorGetDecorationPopup::OnCreated() {
  btnClaim->onClick.Add([this] { Detach(OnClose()); });
}

Task<> HomeDecorGetDecorationPopup::ShowPurchases(std::vector<CurrencyDisplayData> rewards, bool fromGacha) {
  // Lets a popup that was closed before be closed again.
  isClosing = false;
  rtRewardContainer->SetActive(false);
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  txtTitle->SetText(copy(fromGacha ? "Result_Meta_Decoration_Title" : "Popup_Meta_Purchase_Success_Title"));
  txtClaim->SetText(copy(fromGacha ? "Result_Meta_Decoration_Button" : "Popup_Meta_Purchase_Success_Button"));
  rootBtnClaim->SetActive(false);
  // Comes before Fill, so the icon bundles have been asked for when the rows are filled.
  LoadIcons(rewards);
  HomeDecorRewardRow::Fill(currencyDisplayViews, rewards, true);
  rtRewardContainer->SetActive(true);
  rootBtnClaim->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::homedecor_get_decoration);
  co_return;
}

// In a room a piece shows its shop icon, whose bundle the shop loads one category at a time: a piece won from an
// event may belong to a category that the shop has not opened yet.
void HomeDecorGetDecorationPopup::LoadIcons(const std::vector<CurrencyDisplayData>& rewards) {
  for (const CurrencyDisplayData& reward : rewards) {
    // Other currencies in the list need no furniture bundle, and a piece without a design row is
    // passed over.
    if (reward.Currency.type != CurrencyType::Furniture) continue;
    if (const auto row = G::dbService->GetFurnitureDB(reward.Currency.id)) {
      G::asset->LoadHomeDecorFurnitureIconBundles(row->shopCategory);
    }
  }
}

Task<> HomeDecorGetDecorationPopup::OnClose() {
  // The first call gets false and goes on; a second tap gets true and returns, so Hide starts
  // once.
  if (std::exchange(isClosing, true)) co_return;
  G::uiRoot->UIAnimationView.GetWindow()->SetCancellationToken();
  Detach(Hide());
}
