/*
 * Draws one milestone and reports taps on it. The button's handler is added once, in OnCreated,
 * and reads the index and callback at the time of the tap. SetState replaces both before it starts
 * the drawing, so binding the cell to another milestone adds no second handler.
 */
#include "social/invite_friends_entry.h"

#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(InviteFriendsEntry, ListCell);

void InviteFriendsEntry::OnCreated() {
  button->onClick.Add(this, [this] {
    if (onButton) onButton(index);
  });
}

void InviteFriendsEntry::SetState(InviteFriendsEntryData viewData, std::function<void(int)> click, int viewIndex) {
  index = viewIndex;
  onButton = std::move(click);
  Detach(SetUp(std::move(viewData)));
}

Task<> InviteFriendsEntry::SetUp(InviteFriendsEntryData viewData) {
  numberText->SetText(std::to_string(viewData.Number));
  const FriendEntryPosition position = viewData.PositionState;
  progressTopObject->SetActive(position != FriendEntryPosition::Last);
  progressBotObject->SetActive(position != FriendEntryPosition::First);
  const bool reached = viewData.State == FriendEntryState::Claimable || viewData.State == FriendEntryState::Claimed;
  fillFullBot->fillAmount = reached ? 1 : 0;
  // The bar ends inside the top claimable entry: its lower half is full and its upper half empty.
  // Other reached entries fill both halves, and unreached ones neither.
  fillFullTop->fillAmount = viewData.TopClaim ? 0 : fillFullBot->fillAmount;
  for (const FriendStateObject& look : friendStates) {
    // An object listed under two states ends up as the later look leaves it, so an object should
    // belong to one state only.
    for (const auto& object : look.Objects) object->SetActive(look.State == viewData.State);
  }
  co_await SetReward(viewData.CurrencyRewards, viewData.ContainerReward);
}

Task<> InviteFriendsEntry::SetReward(std::vector<CurrencyDisplayData> rewards, CurrencyDisplayData containerReward) {
  // Goes through the views, not the rewards: with three views and two rewards the third view is
  // hidden, and rewards beyond the number of views are not shown.
  for (size_t at = 0; at < currencyDisplayViews.size(); ++at) {
    const auto& view = currencyDisplayViews[at];
    view->Owner()->SetActive(at < rewards.size());
    if (at < rewards.size()) LoadReward(view, rewards[at]);
  }
  const bool box = containerReward.ContainerType == PlayerCurrencyContainer::ContainerType::Box;
  containerDisplayView->Owner()->SetActive(box);
  if (box) LoadReward(containerDisplayView, containerReward);
  co_return;
}

void InviteFriendsEntry::LoadReward(const Ref<CurrencyDisplayView>& view, const CurrencyDisplayData& data) {
  view->SetUp(data);
}
