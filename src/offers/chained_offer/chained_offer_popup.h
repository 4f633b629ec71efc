// The chained offer's window: the tier to take now and the locked ones after it. Taking a tier, free or from the
// store, checks it off and slides the chain along; the last one leaves the all-claimed screen.
#pragma once

#include "engine/motion/tween.h"
#include "offers/offer_view_data.h"
#include "ui/hub/ui_popup.h"

class ChainedOfferPopupItem;
class CustomButton;
class Text;

class ChainedOfferPopup : public UIPopup {
 public:
  void Setup(const TieredOfferViewData& offerViewData);
  void OnClickBuy(bool isIAP, bool locked, Vec3 alertStartPos);
  void ClaimFreeReward();
  Task<> AnimateRefreshItems();
  void RefreshItems();
  void OnClickClose();
  void OnPurchaseHandled(const std::string& reasonSource);
  // For the window's animations to call.
  void ShowRootOngoing() { rootOngoing->SetActive(true); }
  void HideRootOngoing() { rootOngoing->SetActive(false); }

  bool IsAnimating() const { return isAnimatingRefreshItems; }
  bool IsAlertShown() const { return rtAlert->ActiveSelf(); }

 protected:
  Task<> OnShow() override;

 private:
  void OnUpdate() override;
  void UpdateTimers();
  void ShowLockedAlert(Vec3 at);

  Ref<SceneObject> rootOngoing;
  Ref<SceneObject> rootEnding;
  Ref<Text> txtTitle;
  Ref<Text> txtTimer;
  Ref<Text> txtAlert;
  Ref<Text> txtAllClaimed;
  Ref<Text> txtAllClaimedTitle;
  Ref<Text> txtAllClaimedTap;
  std::vector<Ref<ChainedOfferPopupItem>> items;
  Ref<CustomButton> btnClose;
  Ref<CustomButton> btnAllClaimedClose;
  Ref<SceneObject> rtAlert;
  FIELDS(rootOngoing, rootEnding, txtTitle, txtTimer, txtAlert, txtAllClaimed, txtAllClaimedTitle, txtAllClaimedTap,
         items, btnClose, btnAllClaimedClose, rtAlert)

  TieredOfferViewData offerViewData;
  std::vector<TieredOfferEntryData> tierViewDataList;
  bool isAnimatingRefreshItems = false;
  Tween tweenAlert;
};
