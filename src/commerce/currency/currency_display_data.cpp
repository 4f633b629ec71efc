/*
 * Turns currencies and containers into the flat records that reward icons are drawn from. The two
 * factories build single records, and the converters choose between them by container or currency
 * type. The order of the input is kept, except that ConvertCurrencyToDisplay moves item parts to
 * the end.
 */
#include "commerce/currency/currency_display_data.h"

#include "commerce/currency/currency_extensions.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"

using Container = PlayerCurrencyContainer::ContainerType;

CurrencyDisplayData CurrencyDisplayData::AsCurrency(PlayerCurrency currency, const CurrencyDisplayStyle& style,
                                                    CurrencyDisplayType displayType) {
  // Filled by position: the style becomes the base part, then come the fields in the order the
  // struct declares them. Reordering those fields breaks this line.
  return {style, currency, Container::None, currency.count, displayType};
}

// Containers come in one variant only.
CurrencyDisplayData CurrencyDisplayData::AsContainer(Container containerType, int64_t count,
                                                     const CurrencyDisplayStyle& style) {
  CurrencyDisplayData data{style, {}, containerType, count, CurrencyDisplayType::Container};
  // Replaces the version that came in with the style, which was copied whole a line above.
  data.CurrencyVersion = DefaultCurrencyVersion;
  return data;
}

std::vector<CurrencyDisplayData> ConvertContainerToDisplays(const PlayerCurrencyContainer& container,
                                                            const CurrencyDisplayStyle& style) {
  if (container.Type == Container::Box)
    return {CurrencyDisplayData::AsContainer(Container::Box, style.CurrencyVersion, style)};
  if (container.Type == Container::ItemPart)
    return {CurrencyDisplayData::AsContainer(Container::ItemPart, container.Amount(), style)};

  std::vector<CurrencyDisplayData> displays;
  for (const PlayerCurrency& item : container.Items) {
    // The unlimited types are marked here, so that the view can tell them from counted ones.
    displays.push_back(CurrencyDisplayData::AsCurrency(
        item, style, IsUnlimited(item.type) ? CurrencyDisplayType::Infinite : CurrencyDisplayType::Default));
  }
  return displays;
}

std::vector<CurrencyDisplayData> ConvertContainersToDisplay(const std::vector<PlayerCurrencyContainer>& containers,
                                                            const CurrencyDisplayStyle& style) {
  std::vector<CurrencyDisplayData> displays;
  for (const auto& container : containers)
    std::ranges::copy(ConvertContainerToDisplays(container, style), std::back_inserter(displays));
  return displays;
}

std::optional<CurrencyDisplayData> ConvertContainerToDisplay(const PlayerCurrencyContainer& container,
                                                             const CurrencyDisplayStyle& style) {
  const auto displays = ConvertContainerToDisplays(container, style);
  // A container of loose items with an empty list gives no records, and so no value here; front()
  // on an empty vector would be undefined.
  return displays.empty() ? std::nullopt : std::optional(displays.front());
}

std::vector<CurrencyDisplayData> ConvertCurrencyToDisplay(const std::vector<PlayerCurrency>& currencies,
                                                          const CurrencyDisplayStyle& style) {
  std::vector<CurrencyDisplayData> displays;
  // Three parts, five gems and four parts become the gems record followed by one bundle with a
  // count of 7.
  int64_t parts = 0;
  for (const PlayerCurrency& currency : currencies) {
    if (currency.type == CurrencyType::ItemPart) {
      parts += currency.count;
    } else {
      // Each record gets the Default display type here, also for the types that
      // ConvertContainerToDisplays would mark Infinite.
      displays.push_back(CurrencyDisplayData::AsCurrency(currency, style));
    }
  }
  // A total of zero adds no empty bundle.
  if (parts > 0) displays.push_back(CurrencyDisplayData::AsContainer(Container::ItemPart, parts, style));
  return displays;
}

int64_t CountRewards(const std::vector<PlayerCurrency>& currencies) {
  // Wrapped in a temporary container so that the sum follows the same Amount rule as a real
  // container's.
  return PlayerCurrencyContainer{.Items = currencies}.Amount();
}
