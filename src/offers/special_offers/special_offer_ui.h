// The window of the special offers that the offer handler picked: one offer at a time in the main place, with the
// previous and next ones beside it when the template leaves room for them, and buttons to move between them.
#pragma once

#include "engine/core/date_time.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class SpecialOfferItem;
struct OfferViewData;

class SpecialOfferUi : public UIPopup {
 public:
  MEMBER_ENUM(ScrollDirection, Left, Right);
  MEMBER_ENUM(OfferPosition, Main, Left, Right);

  // The window drops offers from its list as they end.
  Task<> SetUp(std::vector<OfferViewData> offerList);
  // Refuses while it has nothing to show.
  Task<bool> Show() override;
  Task<bool> Hide() override;
  void OnClose();
  void OnIapInitialized();
  void OnSpecialOfferUpdated();
  void OnPurchaseHandled(const std::string& reasonSource);
  void ScrollOffer(ScrollDirection direction);

 private:
  struct Place {
    OptionalRef<SpecialOfferItem> item;
    int64_t offerId = 0;
  };

  void OnCreated() override;
  Task<> UpdateOffers();
  void OnPurchaseClicked(int64_t offerId, int tierIndex, int index);
  bool CanSwitchOffers() const;
  Task<> ShowAllOffers();
  Task<> ShowOffer(OfferPosition position);
  int GetSpecialOfferIndex(OfferPosition position) const;
  Ref<SpecialOfferItem> LoadOffer(const OfferViewData& offerViewData);
  void CleanUpSideOffers();
  void SortOfferViewObjects();
  void UpdateScrollButtons();
  Place& PlaceOf(OfferPosition position);

  Ref<SceneObject> container;
  Ref<CustomButton> scrollLeft, scrollRight;
  FIELDS(container, scrollLeft, scrollRight)

  bool loadingOffer = false;
  int32_t offerIndex = 0;
  std::vector<OfferViewData> offers;
  Place left, main, right;
  bool ready = false;
};
