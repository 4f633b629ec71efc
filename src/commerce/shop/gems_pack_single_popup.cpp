/*
 * Fills the popup from the data of one shop button, decides whether the doubled look applies and
 * keeps the data for the buy button. A tap on buy hands that copy to the shop handler and hides
 * nothing by itself; the popup hides on its close button or when OnPurchaseHandled is called.
 */
#include "commerce/shop/gems_pack_single_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_price_group.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(GemsPackSinglePopup, UIPopup);

void GemsPackSinglePopup::Setup(const ShopButtonData& data) {
  viewData = data;
  const auto& doubled = G::gameConfig->offerConfig.doubleGemsSkuId;
  // All three must hold: the product is gems, no doubled purchase is on record and the pack's SKU
  // is in the configured list. An empty list therefore doubles nothing.
  isDoubleGems = data.productType == ProductType::Gems && !G::userData->IapData.doubleGemsPurchased &&
                 std::ranges::count(doubled, data.skuId) > 0;
  rootDoubleGems->SetActive(isDoubleGems);
  rootTextValueBonus->SetActive(isDoubleGems);

  const auto copy = [](const char* key) { return Zoq::Copy()->GetCopy(key); };
  txtTitle->SetText(copy("Popup_OutofGems_Title"));
  txtDesc->SetText(copy("Popup_OutofGems_Desc"));
  txtRibbon->SetText(copy("Popup_OutofGems_Tag_FirstPurchase"));
  txtRibbonValue->SetText(copy("Popup_OutofGems_Tag_FirstPurchase_X2"));
  const int64_t count = data.Currency.count;
  // A doubled pack of 500 reads 1000 here, while the bonus text below gets 500 for both {0} and
  // {1}.
  txtGemsAmount->SetText(std::to_string(isDoubleGems ? count * 2 : count));
  txtGemsAmountBonus->SetText(
      Replace(Replace(copy("Popup_OutofGems_Value"), "{0}", std::to_string(count)), "{1}", std::to_string(count)));
  TrySetSprite(icon,
               G::asset->GetSprite("currency_" + CurrencyAddress(data.Currency.type, data.PriceData.SagaMapId,
                                                                 data.Currency.id, data.ProductId.target, false)));

  // Set up again and again, it must not gather listeners.
  btnBuy->onClick.Clear();
  btnClose->onClick.Clear();
  btnBuy->onClick.Add(this, &GemsPackSinglePopup::OnClickBuy);
  btnClose->onClick.Add(this, &GemsPackSinglePopup::OnClickClose);
  priceGroup->SetVisuals(data.PriceData);
}

void GemsPackSinglePopup::OnClickBuy() { G::shopHandler->TryPurchaseShopItem(viewData); }

void GemsPackSinglePopup::OnClickClose() { Detach(Hide()); }

// The reason is not looked at: the popup hides whatever it is.
void GemsPackSinglePopup::OnPurchaseHandled(const std::string& reasonSource) { Detach(Hide()); }
