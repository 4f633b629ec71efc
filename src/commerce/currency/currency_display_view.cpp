/*
 * Clones the template for a record's shape and fills it with the record's picture, text and style.
 * LoadDisplay is the common path: it ends in SetUp, or in SetupDataOnly when the template's look
 * must stay, and the two other loaders only change the record or the scale around it. Furniture is
 * the special case, since its picture may not be there yet; the view then shows a loading
 * indicator until the home decor assets are ready.
 */
#include "commerce/currency/currency_display_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/formatted_amount.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "offers/special_offer_service.h"

REGISTER_CLASS(CurrencyDisplayView, Component);
REGISTER_CLASS(ContainerDisplayView, Component);

namespace {

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

std::string FurnitureName(int index) {
  return G::homeDecorManager->GetDecorationNameCopy(G::homeDecorManager->GetFurnitureId(index));
}

// The first rule that fits wins. Furniture with id 7 shows the general text when
// useFurnitureNewText is set, otherwise its own name; with a negative id there is no name to look
// up, and the formatted amount is shown.
std::string AmountText(const CurrencyDisplayData& data, bool simplifyAmount, bool useFurnitureNewText) {
  const PlayerCurrency& currency = data.Currency;
  if (currency.type == CurrencyType::NoAdsToken && data.displayType != CurrencyDisplayType::Container)
    return Copy("Popup_IAP_NoAdsPremium_Permanent");
  if (currency.type == CurrencyType::Furniture && useFurnitureNewText) return Copy("Popup_Reward_Meta_Item_General");
  if (currency.type == CurrencyType::Furniture && currency.id >= 0) return FurnitureName(currency.id);
  return FormattedAmount(data, simplifyAmount);
}

Ref<Sprite> SpriteOf(const CurrencyDisplayData& data) {
  if (data.displayType == CurrencyDisplayType::Container)
    return GetContainerSprite(data.ContainerType, data.CurrencyVersion);
  return G::asset->GetCurrencySprite(data.Currency.type, data.SagaMapId, data.Currency.id, data.CurrencyVersion);
}

}  // namespace

void CurrencyDisplayView::SetUp(const CurrencyDisplayData& data, bool simplifyAmount, bool useFurnitureNewText,
                                bool hideAmountWhenCountIsOne) {
  // Has to come first: it sets `currency`, which the steps below read, and it writes the plain
  // amount that ShowManagerTexts then replaces with a name.
  SetupDataOnly(data, simplifyAmount, useFurnitureNewText);
  const bool isManager =
      currency.type == CurrencyType::PremiumManager || currency.type == CurrencyType::PremiumManagerTLS;
  if (isManager) ShowManagerTexts();
  // The amount is hidden only when the caller asks for it and Count is 1 or less: with the flag
  // set, a count of 1 hides it and 2 shows it. Managers and NoAdsToken are exempt, because their
  // text is a name or a phrase rather than a number.
  amount->SetActive(isManager || currency.type == CurrencyType::NoAdsToken || !hideAmountWhenCountIsOne ||
                    data.Count > 1);
  ApplyStyle(data);
}

void CurrencyDisplayView::SetupDataOnly(const CurrencyDisplayData& data, bool simplifyAmount,
                                        bool useFurnitureNewText) {
  // Kept in the view because ShowFurnitureExtras and ShowManagerTexts work from it.
  currency = data.Currency;
  amount->SetText(AmountText(data, simplifyAmount, useFurnitureNewText));
  image->sprite = SpriteOf(data);
  ShowFurnitureExtras(data);
}

void CurrencyDisplayView::ShowManagerTexts() {
  const bool isTLS = currency.type == CurrencyType::PremiumManagerTLS;
  amount->SetText(G::specialOfferService->GetPremiumManagerName(currency.id, isTLS));
  // Templates without a level text still get the manager's name above.
  if (!textPremiumManagerLevel) return;
  if (isTLS) {
    const std::string event = Copy("Popup_TLS_" + G::userData->timeLimitedSpaData.bundleId + "_Title");
    textPremiumManagerLevel->SetText(Format(Copy("Popup_IAP_PremiumManagerMegaPack_Level_TLS"), event));
  } else if (const auto row = G::dbService->GetPremiumManagerDB(currency.id)) {
    // Without a table row for the manager, the level text is left as it stands.
    textPremiumManagerLevel->SetText(
        Format(Copy("Popup_IAP_PremiumManagerMegaPack_Level"), row->unlockLevel, row->endLevel));
  }
}

// Reads image->sprite to learn whether the picture has arrived, so the sprite must be assigned
// before this is called.
void CurrencyDisplayView::ShowFurnitureExtras(const CurrencyDisplayData& data) {
  const bool isFurniture = currency.type == CurrencyType::Furniture;
  // Waiting needs a loading indicator in the template. Without one the image stays active even
  // when its sprite is missing, and nothing is requested.
  const bool awaitsSprite = isFurniture && loadingIndicator && !image->sprite;
  // These are switched both ways, not just on, so a view that showed furniture and is then set up
  // with gems loses the furniture background and particles.
  if (homeDecorRewardBg) homeDecorRewardBg->SetActive(isFurniture);
  if (homeDecorRewardParticle) homeDecorRewardParticle->SetActive(isFurniture);
  if (loadingIndicator) loadingIndicator->SetActive(awaitsSprite);
  image->SetActive(!awaitsSprite);
  if (awaitsSprite) {
    // The callback may run after this call has returned, so it holds its own copy of the record
    // and a Ref that is tested for a view gone meanwhile. It uses loadingIndicator without a test,
    // since awaitsSprite is true only when there is one.
    G::homeDecorManager->WaitingHomeDecorAssetsReady([view = Ref(this), data] {
      if (!view) return;
      view->image->sprite = SpriteOf(data);
      view->loadingIndicator->SetActive(false);
      view->image->SetActive(true);
    });
  }

  if (!isFurniture) return;
  if (textFurnitureName)
    textFurnitureName->SetText(Format(Copy("Popup_TLS_Reward_Decor_Title"), FurnitureName(currency.id)));
  if (textFurnitureCategory)
    textFurnitureCategory->SetText(Format(Copy("Popup_TLS_Reward_Decor_Category"),
                                          G::homeDecorManager->shopManager.GetShopCategoryName(currency.id)));
}

// Only sets what the style gives and restores nothing: a font size from an earlier call stays when
// the next style has none.
void CurrencyDisplayView::ApplyStyle(const CurrencyDisplayStyle& style) {
  if (style.imageSize) image->Owner()->SetSizeDelta(*style.imageSize);
  if (style.fontRectSize) amount->Owner()->SetSizeDelta(*style.fontRectSize);
  if (style.fontSize) amount->SetFontSize(*style.fontSize);
  if (style.fontColor) amount->color = *style.fontColor;
  if (style.fontOffset) amount->Owner()->SetAnchoredPosition(*style.fontOffset);
}

void CurrencyDisplayView::SetLayoutElementPreferredSize(float width, float height) {
  if (!imageLayoutElement) return;
  imageLayoutElement->SetPreferredWidth(width);
  imageLayoutElement->SetPreferredHeight(height);
}

void CurrencyDisplayView::SetVerticalLayoutGroupSpacing(float spacing) {
  if (!verticalLayoutGroup) return;
  verticalLayoutGroup->SetGap(spacing);
  Layout::Rebuild(Owner());
}

Ref<Sprite> GetContainerSprite(PlayerCurrencyContainer::ContainerType containerType, int currencyVersion) {
  using enum PlayerCurrencyContainer::ContainerType;
  // Only boxes use the version: a Box of version 2 asks for "currency_containers_box_2", an
  // ItemPart of any version for "currency_containers_parts_box". Other types leave just the
  // prefix.
  const std::string name = containerType == ItemPart ? "parts_box"
                           : containerType == Box    ? Format("box_{0}", currencyVersion)
                                                     : "";
  return G::asset->GetSprite("currency_containers_" + name);
}

Ref<CurrencyDisplayView> LoadDisplay(Ref<SceneObject> parent, const CurrencyDisplayData& data, bool useFurnitureNewText,
                                     bool setupDataOnly) {
  // The template is found by the enum value's name, so renaming a shape means renaming its
  // template too.
  const auto view = G::asset->GetClonePrefab<CurrencyDisplayView>(
      AssetPrefabType::PopupItem, "currency_display_" + EnumName(data.displayShape), parent, "prefab");
  // Both calls leave the amount unsimplified, and SetUp keeps its default of showing a count of
  // one.
  setupDataOnly ? view->SetupDataOnly(data, false, useFurnitureNewText) : view->SetUp(data, false, useFurnitureNewText);
  return view;
}

Ref<CurrencyDisplayView> LoadDisplayWithSizeOverride(Ref<SceneObject> parent, CurrencyDisplayData data, Vec2 imageSize,
                                                     float fontSize) {
  // The record was taken by value, so these overrides do not reach the caller's own. They take
  // effect in ApplyStyle, which LoadDisplay reaches because setupDataOnly stays false.
  data.imageSize = imageSize;
  data.fontSize = fontSize;
  data.fontRectSize = Vec2(0);
  return LoadDisplay(parent, data);
}

Ref<CurrencyDisplayView> LoadDisplayWithScaling(Ref<SceneObject> parent, const CurrencyDisplayData& data,
                                                float scaleValue) {
  const auto view = LoadDisplayWithSizeOverride(parent, data, CurrencyDisplayView::defaultImageSize,
                                                CurrencyDisplayView::defaultFontSize);
  // Scales the whole view, picture and text together, on top of the fixed default sizes.
  view->SetScale(scaleValue);
  return view;
}
