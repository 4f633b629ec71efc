// A currency's icon and an amount, which turns red when the player cannot afford it.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class Image;
class Text;

class SimpleCurrencyItem : public Component {
 public:
  void SetUp(const PlayerCurrency& currency, bool notEnough = false) { SetUp(currency, "{0}", notEnough); }
  // The amount takes the format's place {0}.
  void SetUp(const PlayerCurrency& currency, std::string_view textFormat, bool notEnough);
  // The bare count, whatever the currency. A cancelled token leaves the label as it is.
  void SetUp(const PlayerCurrency& currency, const CancellationToken& token, bool notEnough = false);
  void SetSprite(CurrencyType type, int currencyId);

  OptionalRef<Image> icon;
  OptionalRef<Text> amount;
  FIELDS(icon, amount)

 private:
  void ShowAmount(std::string_view text, bool notEnough);

  std::optional<Color> plainColor_;
};
