/*
 * Each SetUp sets the icon first, then hands finished text to ShowAmount, which writes the label
 * and picks its colour.
 */
#include "ui/widgets/simple_currency_item.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"

REGISTER_CLASS(SimpleCurrencyItem, Component);

namespace {

constexpr Color kNotEnoughColor{1, 0, 0, 1};

}  // namespace

void SimpleCurrencyItem::SetUp(const PlayerCurrency& currency, std::string_view textFormat, bool notEnough) {
  SetSprite(currency.type, currency.id);
  ShowAmount(Format(textFormat, FormattedAmount(currency)), notEnough);
}

void SimpleCurrencyItem::SetUp(const PlayerCurrency& currency, const CancellationToken& token, bool notEnough) {
  SetSprite(currency.type, currency.id);
  // The token is looked at only after the icon is set, so a cancelled one still changes the icon.
  if (!token.IsCancelled()) ShowAmount(PrettyString(currency.count), notEnough);
}

void SimpleCurrencyItem::SetSprite(CurrencyType type, int currencyId) {
  TrySetSprite(icon, G::asset->GetCurrencySprite(type, G::sagaMapService->sagaMapId, currencyId, 1, true));
}

void SimpleCurrencyItem::ShowAmount(std::string_view text, bool notEnough) {
  if (!amount) return;
  // The label's own colour is kept at the first call, before red is ever put on it. Read on a
  // later call, it could be that red, and an item reused for an affordable price would stay red.
  if (!plainColor_) plainColor_ = amount->color;
  TrySetText(amount, text);
  amount->color = notEnough ? kNotEnoughColor : *plainColor_;
}
