/*
 * Holds the single list of welcome rewards and draws it into the layout's views at start. The team
 * operations deposit this same list, so changing an amount here changes both what is shown and
 * what is paid.
 */
#include "social/teams/team_join_rewards_view.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamJoinRewardsView, Component);

namespace {

constexpr int kDefaultCurrencyVersion = 1;
constexpr float kRewardImageWidth = 260;
constexpr float kRewardImageHeight = 230;
constexpr float kRewardFontSize = 80;
constexpr float kRewardTextHeight = 50;

}  // namespace

const std::vector<PlayerCurrency>& TeamJoinRewardsView::Rewards() {
  // Built at the first call and kept for the rest of the run, so the returned reference stays
  // valid. The order decides the view: 20 gems go to the first, 2000 coins to the second and 100
  // bingo tokens to the third.
  static const std::vector<PlayerCurrency> rewards{PlayerCurrency::Gems(20), PlayerCurrency::Coins(2000),
                                                   PlayerCurrency::BingoToken(100)};
  return rewards;
}

void TeamJoinRewardsView::OnStart() {
  // One style serves all the rewards; the map id is read once, when the view starts.
  const CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->GetCurrentMapId(),
                                   .CurrencyVersion = kDefaultCurrencyVersion,
                                   .displayShape = CurrencyDisplayShape::Overlay,
                                   .imageSize = Vec2(kRewardImageWidth, kRewardImageHeight),
                                   .fontSize = kRewardFontSize,
                                   .fontColor = Color(1, 1, 1, 1),
                                   .fontOffset = Vec2(0, 0),
                                   .fontRectSize = Vec2(kRewardImageWidth, kRewardTextHeight)};
  // A layout may show fewer rewards than are paid; the rest are deposited all the same.
  const size_t shown = std::min(Rewards().size(), rewardViews.size());
  // With two views, gems and coins are drawn and the tokens are not; with five, the last two views
  // are left as the layout has them.
  for (size_t index = 0; index < shown; ++index) {
    rewardViews[index]->SetUp(CurrencyDisplayData::AsCurrency(Rewards()[index], style));
  }
}
