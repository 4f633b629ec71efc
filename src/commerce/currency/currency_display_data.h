// What a reward's icon shows, and how currencies and boxes turn into such records.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "engine/core/math.h"

ENUM(CurrencyDisplayType, Default, Container, Infinite);
// Each has a template, "currency_display_" and its name.
ENUM(CurrencyDisplayShape, Right, Below, Badge, Tooltip, BelowGlow, Overlay, OverlayedAnimation,
     BelowGlowPremiumManager, RewardTooltip, ChestClaimItem, ChestClaimFurniture);

// What the icons of one window have in common: {.SagaMapId = 2, .displayShape = CurrencyDisplayShape::Below}.
// A size, colour or offset that is not given stays as the shape's template has it.
struct CurrencyDisplayStyle {
  int SagaMapId = 1;        // Whose coins are shown.
  int CurrencyVersion = 1;  // The variant of the art.
  CurrencyDisplayShape displayShape = CurrencyDisplayShape::Right;
  std::optional<Vec2> imageSize;
  std::optional<float> fontSize;
  std::optional<Color> fontColor;
  std::optional<Vec2> fontOffset;
  std::optional<Vec2> fontRectSize;

  bool operator==(const CurrencyDisplayStyle&) const = default;
};

struct CurrencyDisplayData : CurrencyDisplayStyle {
  PlayerCurrency Currency;  // Empty for a container.
  PlayerCurrencyContainer::ContainerType ContainerType{};
  int64_t Count = 0;
  CurrencyDisplayType displayType = CurrencyDisplayType::Default;

  bool operator==(const CurrencyDisplayData&) const = default;

  static CurrencyDisplayData AsCurrency(PlayerCurrency currency, const CurrencyDisplayStyle& style,
                                        CurrencyDisplayType displayType = CurrencyDisplayType::Default);
  static CurrencyDisplayData AsContainer(PlayerCurrencyContainer::ContainerType containerType, int64_t count,
                                         const CurrencyDisplayStyle& style);
};

// A box, or a bundle of parts, is one record; loose items are one each.
std::vector<CurrencyDisplayData> ConvertContainerToDisplays(const PlayerCurrencyContainer& container,
                                                            const CurrencyDisplayStyle& style);
std::vector<CurrencyDisplayData> ConvertContainersToDisplay(const std::vector<PlayerCurrencyContainer>& containers,
                                                            const CurrencyDisplayStyle& style);
// The first of the container's records.
std::optional<CurrencyDisplayData> ConvertContainerToDisplay(const PlayerCurrencyContainer& container,
                                                             const CurrencyDisplayStyle& style);
// Item parts are gathered into one bundle, at the end.
std::vector<CurrencyDisplayData> ConvertCurrencyToDisplay(const std::vector<PlayerCurrency>& currencies,
                                                          const CurrencyDisplayStyle& style);
int64_t CountRewards(const std::vector<PlayerCurrency>& currencies);
