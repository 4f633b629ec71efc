// A bundle of premium managers, alone or beside the pack of the next manager to hire.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class ManagerBundleSide;
class ManagerPackSide;
struct OfferViewData;

class SpecialOfferManagerBundlePopup : public UIPopup {
 public:
  void Setup(const OfferViewData& offerBundle);
  void Setup(const OfferViewData& offerBundle, const OfferViewData& offerPack);
  void OnPurchaseHandled(const std::string& reasonSource);
  bool ShowsPack() const;

 private:
  void Register();
  void SetupBundle(const OfferViewData& offerBundle, bool plainEventTitle);

  Ref<CustomButton> closeButton;
  Ref<ManagerBundleSide> bundleSide;
  Ref<SceneObject> rootPack;  // Shown in the double form.
  Ref<ManagerPackSide> packSide;
  FIELDS(closeButton, bundleSide, rootPack, packSide)

  int64_t offerBundleId = 0;
  int64_t offerPackId = 0;
  int offerBundleTier = 0;
  bool isBlackFriday = false;
  bool initialized = false;
};
