#include "ui/widgets/reward_tooltip_view.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/player_currency.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "meta/saga/saga_map_service.h"

REGISTER_CLASS(RewardTooltipView, BaseTooltipView);

namespace {

constexpr Vec2 kIconSize{75, 70};
constexpr float kFontSize = 30;
constexpr Vec2 kBottomCenter{0.5f, 0};
// With the amount beside its icon, laid out by its own row so that no amount runs under the next icon, the amount is
// read on the tooltip's cream paper, so it takes the text's plum, not the white of amounts over art.
constexpr Color kAmountBesideColor{0x5A / 255.0f, 0x35 / 255.0f, 0x50 / 255.0f, 1};
// With the amount over its icon, it stands in its outlined white on the icon's foot, its middle on the icon's lower
// edge, as the pass's cells write theirs; the shape's own overlap is made for icons twice this size and would put it
// over the middle of these small ones.
constexpr float kAmountOverIconGap = -kFontSize * 0.6f;

}  // namespace

void RewardTooltipView::Setup(const std::vector<PlayerCurrency>& rewards, bool useFurnitureNewText,
                              bool hideAmountWhenCountIsOne, CurrencyDisplayShape currencyDisplayShape) {
  Init();
  for (const auto& icon : imagePool) icon->SetActive(false);
  const bool amountBeside = currencyDisplayShape == CurrencyDisplayShape::Tooltip;
  CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->sagaMapId,
                             .displayShape = currencyDisplayShape,
                             .imageSize = kIconSize,
                             .fontSize = kFontSize};
  if (amountBeside) style.fontColor = kAmountBesideColor;
  for (size_t index = 0; index < rewards.size(); ++index) {
    const CurrencyDisplayData data = ConvertContainerToDisplay({.Items = {rewards[index]}}, style).value();
    if (index == imagePool.size()) {
      imagePool.push_back(LoadDisplay(rewardContainer, data));
      Owner()->SetPivot(kBottomCenter);
    }
    imagePool[index]->SetUp(data, /*simplifyAmount=*/false, useFurnitureNewText, hideAmountWhenCountIsOne);
    if (!amountBeside) imagePool[index]->SetVerticalLayoutGroupSpacing(kAmountOverIconGap);
    imagePool[index]->SetActive(true);
  }
}
