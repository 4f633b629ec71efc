// Shows what the player's first create or join of a team pays; the same list is what the team operations deposit.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class CurrencyDisplayView;

class TeamJoinRewardsView : public Component {
 public:
  // Gems, coins and bingo tokens, in that order.
  static const std::vector<PlayerCurrency>& Rewards();

  std::vector<Ref<CurrencyDisplayView>> rewardViews;
  FIELDS(rewardViews)

  void OnStart() override;
};
