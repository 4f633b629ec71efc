// The window of one tiered offer. It hosts the body of the offer's theme, and replaces it for an offer of another.
#pragma once

#include "ui/hub/ui_popup.h"

class TieredOfferUi;
struct TieredOfferViewData;

class TieredOfferWindow : public UIPopup {
 public:
  void SetUp(const TieredOfferViewData& viewData);
  void OnTierPurchased(int64_t offerId, int tierId);

 private:
  Ref<TieredOfferUi> LoadOffer(const TieredOfferViewData& viewData);

  Ref<SceneObject> windowArea;
  FIELDS(windowArea)

  OptionalRef<TieredOfferUi> tieredOfferUi;
};
