// The hub's opener of the mini game's reward window.
#include "app/g.h"
#include "events/mini_game/mini_game_popups.h"
#include "ui/hub/ui_root.h"

void UIRoot::ShowMiniGameRewardPopup(std::vector<PlayerCurrencyContainer> rewardDatas) {
  const auto popup = miniGameRewardPopup.GetWindow();
  if (!popup) return;
  popup->SetUp(std::move(rewardDatas));
  Detach(popup->Show());
}
