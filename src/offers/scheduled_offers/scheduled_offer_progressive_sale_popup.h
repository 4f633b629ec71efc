// A weekly sale of three steps bought in order: the step to buy now stands open, those after it locked, those
// bought checked off. A tap on a later step only hints that an earlier one comes first.
#pragma once

#include "offers/scheduled_offers/scheduled_offer_popup.h"

class ScheduledOfferProgressiveSalePopup : public ScheduledOfferPopup {
 public:
  static constexpr int kAllBought = 3;

  void OnClickBuy(int tier) override;
  void OnClickClose() override;
  void OnPurchaseHandled(const std::string& reasonSource) override;
  void RefreshButtonLockState(bool isTransition);
  Task<> AnimateRefreshButtonLockState();

  int currentActiveTier = 0;  // 0 to 2, or all bought.

 protected:
  const Kind& KindOf() const override;
  Task<> OnShow() override;

 private:
  bool IsAvailable(size_t step) const;

  Ref<Animator> animRootFlyingObject;
  FIELDS(animRootFlyingObject)
};
