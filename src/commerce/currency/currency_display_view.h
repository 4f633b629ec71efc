// The icon of a reward, with its amount.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class LayoutElement;
class LayoutGroup;
class Sprite;
class Text;

class CurrencyDisplayView : public Component {
 public:
  // The starting sizes for LoadDisplayWithScaling, which replaces whatever sizes the record had
  // with these. At a scale of 0.5 the picture appears as 55 by 75 and the font as 30.
  static constexpr Vec2 defaultImageSize{110, 150};
  static constexpr float defaultFontSize = 60;

  // Does all that SetupDataOnly does, then adds the manager texts, decides whether the amount is
  // visible and applies the record's style.
  void SetUp(const CurrencyDisplayData& data, bool simplifyAmount = false, bool useFurnitureNewText = false,
             bool hideAmountWhenCountIsOne = false);
  // Leaves sizes, fonts and places as the template has them.
  void SetupDataOnly(const CurrencyDisplayData& data, bool simplifyAmount = false, bool useFurnitureNewText = false);
  void SetScale(float value) { Owner()->SetLocalScale({value, value, 1}); }
  void SetLayoutElementPreferredSize(float width, float height);
  void SetVerticalLayoutGroupSpacing(float spacing);

  // `image` and `amount` are used without a test, so every template must supply both. The
  // OptionalRef members below are tested before use and may be absent.
  Ref<Image> image;
  Ref<Text> amount;
  OptionalRef<CanvasGroup> canvasGroup;
  // What the last set-up showed, written by SetupDataOnly.
  PlayerCurrency currency;

 private:
  // Overwrites the amount text, so it belongs after SetupDataOnly.
  void ShowManagerTexts();
  void ShowFurnitureExtras(const CurrencyDisplayData& data);
  void ApplyStyle(const CurrencyDisplayStyle& style);

  OptionalRef<LayoutElement> imageLayoutElement;
  OptionalRef<LayoutGroup> verticalLayoutGroup;
  OptionalRef<SceneObject> homeDecorRewardBg, homeDecorRewardParticle, loadingIndicator;
  OptionalRef<Text> textFurnitureName, textFurnitureCategory, textPremiumManagerLevel;
  FIELDS(image, amount, canvasGroup, imageLayoutElement, verticalLayoutGroup, homeDecorRewardBg,
         homeDecorRewardParticle, loadingIndicator, textFurnitureName, textFurnitureCategory, textPremiumManagerLevel)
};

// A box that shows what its template gives it.
class ContainerDisplayView : public Component {
 public:
  // Uses nothing of the record.
  Task<> SetUp(const CurrencyDisplayData& data) { return {}; }

  Ref<Image> container;
  Ref<Text> amount;
  FIELDS(container, amount)
};

Ref<Sprite> GetContainerSprite(PlayerCurrencyContainer::ContainerType containerType, int currencyVersion);
// Each clones the template of the record's shape.
Ref<CurrencyDisplayView> LoadDisplay(Ref<SceneObject> parent, const CurrencyDisplayData& data,
                                     bool useFurnitureNewText = false, bool setupDataOnly = false);
// Also sets the text's rectangle to zero size, whatever the record asked for.
Ref<CurrencyDisplayView> LoadDisplayWithSizeOverride(Ref<SceneObject> parent, CurrencyDisplayData data, Vec2 imageSize,
                                                     float fontSize);
Ref<CurrencyDisplayView> LoadDisplayWithScaling(Ref<SceneObject> parent, const CurrencyDisplayData& data,
                                                float scaleValue);
