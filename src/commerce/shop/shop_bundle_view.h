// The banner of one offer.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "commerce/shop/shop_button_data.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "offers/special_offer_data.h"

struct ShopBundleViewData {
  OccasionType Type{};
  std::string Theme;
  PriceViewData Price;
  std::vector<CurrencyDisplayData> Currencies;
  int64_t OfferId = 0;
  ::OfferValue OfferValue{};
  DateTime expireTime;
  std::string productNameCopy;
  std::string productSkuId;  // The store's full id; empty for a pack paid in game currency.
  int32_t Tier = 0;
};

class Animator;
class CurrencyDisplayView;
class CustomButton;
class Image;
class ShopPriceGroup;
class Text;

// One row of a banner's rewards: the places, left to right, into which reward displays are loaded.
struct ShopBundleContainer {
  Ref<SceneObject> row;
  std::vector<Ref<SceneObject>> containers;
  std::vector<Ref<CurrencyDisplayView>> currencies;
  FIELDS(row, containers)
};

// A picture of the banner that follows the theme a sale runs in.
struct ThemeImage {
  std::string spriteName;
  Ref<Image> image;
  FIELDS(spriteName, image)
};

// One offer banner in the shop or the near-miss window: its title, ribbons, rewards in rows, price, countdown,
// tooltip and buy button.
class ShopBundleView : public Component {
 public:
  using Data = ShopBundleViewData;
  enum class OfferedSource { Shop, NearMissPopup };
  static constexpr int FONT_SPACING = 35;

  void SetUp(const Data& data, OfferedSource offeredSource);
  void SetTitle(const std::string& text);
  void SetButtonText(const std::string& text);
  void SetTag(const std::string& text);
  void SetPiggyBankGemCurrent(int64_t gems);
  void SetShowTimer(bool show);
  void SetExpireTime(DateTime time) { expireTime = time; }
  void SetTimerUseShortVersion(bool useShort) { timerUseShortVersion = useShort; }
  void SetOnTimerExpired(std::function<void()> callback) { onTimerExpired = std::move(callback); }
  void SetButtonOnClick(std::function<void()> action);
  void ResetButtonOnClick();
  void RefreshThemeSprite(const std::string& themeId);
  void ShowEventArt();
  void ShowTooltip();
  void OnClick();

  const Data& ViewData() const { return viewData; }

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void LayOutRewards();
  Task<> HideTooltipOnTouch(int generation);

  OptionalRef<Text> title, descText, tagText, getButtonText, bestValueText, mostPopularText;
  Ref<CustomButton> button;
  OptionalRef<CustomButton> tooltipButton;
  OptionalRef<ShopPriceGroup> priceGroup;
  OptionalRef<SceneObject> bestValue, mostPopular;
  std::vector<ShopBundleContainer> rows;
  OptionalRef<SceneObject> noAdsContainer;
  OptionalRef<Text> timeLeft;
  OptionalRef<SceneObject> timerRoot;
  bool showTimer = false;
  OptionalRef<Animator> tooltipAnimator;
  std::vector<ThemeImage> themeAssetList;
  OptionalRef<Text> piggyBankCurrGem;
  OptionalRef<Text> noAdsBonusHeaderText, temporaryNoAdsAmountText, temporaryNoAdsAmountHeaderText,
      temporaryNoAdsActiveText, temporaryNoAdsTooltip1Text, temporaryNoAdsTooltip2Text, temporaryNoAdsTooltip3Text;
  OptionalRef<SceneObject> temporaryNoAdsActiveRoot;
  // The event spa's offer: one root a tier, each with its own title and countdown.
  std::vector<Ref<SceneObject>> rootTlsOffers;
  std::vector<Ref<Text>> tlsOfferTitleTexts, tlsOfferTimerTexts;
  // Where the event's own art goes, one a tier; it keeps the shop's art while the event's theme is not loaded.
  std::vector<Ref<Image>> tlsTheme;
  FIELDS(title, descText, tagText, getButtonText, bestValueText, mostPopularText, button, tooltipButton, priceGroup,
         bestValue, mostPopular, rows, noAdsContainer, timeLeft, timerRoot, showTimer, tooltipAnimator, themeAssetList,
         piggyBankCurrGem, noAdsBonusHeaderText, temporaryNoAdsAmountText, temporaryNoAdsAmountHeaderText,
         temporaryNoAdsActiveText, temporaryNoAdsTooltip1Text, temporaryNoAdsTooltip2Text, temporaryNoAdsTooltip3Text,
         temporaryNoAdsActiveRoot, rootTlsOffers, tlsOfferTitleTexts, tlsOfferTimerTexts, tlsTheme)

  Data viewData;
  DateTime expireTime;
  int32_t lastSecond = -1;
  bool timerUseShortVersion = false;
  // An action of its own, given before the banner first showed, which its creation must not replace.
  bool ownButtonAction = false;
  std::function<void()> onTimerExpired;
  // A newer tooltip makes the running routine stale.
  int touchAnywhereRoutine = 0;
  OfferedSource cachedOfferedSource = OfferedSource::Shop;
};
