#include "offers/tiered_offers/tiered_offer_window.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "offers/offer_view_data.h"
#include "offers/tiered_offers/tiered_offer_ui.h"

REGISTER_CLASS(TieredOfferWindow, UIPopup);

void TieredOfferWindow::SetUp(const TieredOfferViewData& viewData) {
  if (tieredOfferUi && tieredOfferUi->ViewData().Theme == viewData.Theme) return tieredOfferUi->SetUp(viewData);
  if (tieredOfferUi) {
    for (const Ref<SceneObject>& child : std::vector(windowArea->Children())) Destroy(child);
  }
  tieredOfferUi = LoadOffer(viewData);
  if (tieredOfferUi) tieredOfferUi->SetUp(viewData);
}

Ref<TieredOfferUi> TieredOfferWindow::LoadOffer(const TieredOfferViewData& viewData) {
  return G::asset->GetClonePrefab<TieredOfferUi>(AssetPrefabType::Popup, "offer_popup_tiered_" + viewData.Theme,
                                                 windowArea, "prefab");
}

void TieredOfferWindow::OnTierPurchased(int64_t offerId, int tierId) {
  if (tieredOfferUi) tieredOfferUi->OnTierPurchased(offerId, tierId);
}
