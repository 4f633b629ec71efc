// The shop's rows, the purchase of one, the free daily gems, and the reason for which the shop was opened.
#pragma once

#include <any>

#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_opening.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

class ShopService {
 public:
  static constexpr int PRE_SHOP_SUB_TARGET = 1;

  bool ShopFlow = false;  // Set at each opening; an offer bought on the way there clears it.

  void SetShopOpenReason(OpenShopReason reason, std::any parameter = {}, int target = 0);
  OpenShopReason GetShopOpenReason() const { return openShopReason; }
  const std::any& GetShopOpenParameter() const { return openShopParameter; }
  int GetShopOpenTarget() const { return openShopTarget; }
  // Takes the player back to what sent them to the shop, once it or the purchase that it led to is over. The source
  // names, for analytics, which of the two it was.
  static void ReturnToOpener(OpenShopReason reason, const std::any& parameter, int target, std::string_view source);

  // Both append.
  void FillShopData(std::vector<ShopButtonData>& rows, ProductType type) const;
  void FillPreShopData(std::vector<ShopButtonData>& rows, ProductType type) const;
  std::optional<ShopButtonData> GetGemsPopupViewData(std::string_view gemsPackId) const;

  static bool IsPurchaseConfirmationNeeded(CommerceTarget target) { return target.type == ProductType::Coins; }
  Task<> PurchaseItem(CommerceTarget target);

  static int FreeGemsClaimAmount() { return 10; }
  DateTime GetFreeDailyGemsClaimTime() const;
  // Does nothing before that time.
  void ClaimFreeDailyGems();

 private:
  std::any openShopParameter;
  OpenShopReason openShopReason = OpenShopReason::None;
  int openShopTarget = 0;
};
