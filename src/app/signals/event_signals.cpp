// Signals of live events, collections and social features.
#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/shop/shop_window.h"
#include "events/bingo/bingo_handler.h"
#include "events/bingo/bingo_service.h"
#include "events/bingo/bingo_window.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/card_collection_window.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_pass/spa_pass_window.h"
#include "events/spa_pass/special_event_badge_panel.h"
#include "events/time_limited_spa/time_limited_spa_out_of_time_popup.h"
#include "events/time_limited_spa/time_limited_spa_retry_popup.h"
#include "social/invite_friends_window.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// Gives null both when there is no lobby and when the lobby has no panel, so callers cover the two
// cases with one test.
Ref<SpecialEventBadgePanel> LobbyBadgePanel() {
  return G::lobbyUI ? Ref<SpecialEventBadgePanel>(G::lobbyUI->specialEventBadgePanel) : nullptr;
}

}  // namespace

// The badge is refreshed whether or not the pass window is open, since it shows outside that
// window.
void F::SpaPassUpdated() {
  G::spaPassHandler->UpdateBadge();
  if (const auto window = G::uiRoot->SpaPassPopup.IfOpen()) window->OnSpaPassUpdated();
}

// Index and type aren't passed on, because a claim leads to the same full refresh as other changes
// to the pass.
void F::SpaPassRewardClaimed(int index, PassType type) { SpaPassUpdated(); }

// Like SpaPassUpdated, but an open pass window gets the bundle's own call instead of the general
// one, and an open shop is told too. A change to the badge's refresh has to be made in both.
void F::EventBundlePurchased() {
  G::spaPassHandler->UpdateBadge();
  if (const auto shop = G::uiRoot->ShopUi.IfOpen()) shop->OnEventBundlePurchase();
  if (const auto window = G::uiRoot->SpaPassPopup.IfOpen()) window->OnEventBundlePurchase();
}

// The opening is detached, here and in the two methods below, so the signal returns before the
// popup is up.
void F::OpenSpaPass() { Detach(G::uiRoot->OpenSpaPassPopup()); }

void F::OpenSpaPassConfirmation(const SpaPassConfirmViewData& viewData) {
  Detach(G::uiRoot->OpenSpaPassConfirmPopup(viewData));
}

void F::OpenSpaPassClaimRewards(const std::vector<PlayerCurrencyContainer>& rewards) {
  Detach(G::uiRoot->OpenSpaPassClaimRewardsPopup(rewards));
}

// The lobby builds its special-event panel only while a special event is on.
void F::UpdateSpecialEventBadge(int eventType) {
  if (const auto panel = LobbyBadgePanel()) Detach(panel->SetUpSpecificBadge(eventType));
}

// The lobby's badges are built only once the game is ready; the refresh at start-up reaches the services alone.
void F::SpecialEventsRefreshed() {
  // Both services come before the early return, because the start-up needs them too, and before
  // the panel, so that its badges are drawn from refreshed events.
  G::energyService->OnSpecialEventsRefreshed();
  G::spaPassService->OnSpecialEventsRefreshed();
  if (!G::gameReady) return;
  if (const auto panel = LobbyBadgePanel()) panel->OnSpecialEventRefreshed();
}

void F::OpenLotteryWheel() { Detach(G::lotteryWheelHandler->OpenLotteryWheel()); }

// The handler takes the new state before the lobby shows it. The lobby may not exist yet, and then
// only the handler is told.
void F::LotteryWheelStateChanged(LotteryWheelState state) {
  G::lotteryWheelHandler->OnWheelStateChanged(state);
  if (G::lobbyUI) G::lobbyUI->OnWheelStateChange(state);
}

// Whatever rewarded ad was completed, the wheel's handler is told, so it has to judge by the type
// whether the ad was its own.
void F::RewardedCompleted(RewardedAdType type) { G::lotteryWheelHandler->OnRewardedAdCompleted(type); }

void F::BingoCallSignal(int64_t chipsCalled) { G::bingoHandler->OnBingoCall(chipsCalled); }

void F::TeamJoined() {
  G::bingoService->OnTeamJoined();
  if (G::lobbyUI) G::lobbyUI->SetTeamBadge();
}

// An open bingo window is closed when the player leaves the team, and only then is the team badge
// redrawn. Joining, by contrast, goes to the bingo service.
void F::TeamLeave() {
  if (const auto bingo = G::uiRoot->Bingo.IfOpen()) bingo->Close();
  if (G::lobbyUI) G::lobbyUI->SetTeamBadge();
}

// The handler comes first, so that the lobby reacts after the collection's own logic has taken the
// change.
void F::CollectionUpdated(UpdateType type, int target) {
  G::cardCollectionHandler->OnCollectionUpdated(type, target);
  if (G::lobbyUI) G::lobbyUI->OnCollectionUpdated(type, target);
}

// These two reach the collections window only while it is open; the next opening shows fresh figures anyway.
void F::SetCollectionBadge(const CollectionBadgeData& data) {
  if (const auto window = G::uiRoot->CardCollectionWindow.IfOpen()) window->SetBadge(data);
}

void F::SetCollections(const std::vector<CollectionBadgeData>& data) {
  if (const auto window = G::uiRoot->CardCollectionWindow.IfOpen()) window->SetCollections(data);
}

void F::OpenCardsClaimPopupWindow(CollectionChestType type, const std::vector<CardDB>& cards) {
  G::uiRoot->OpenCardsClaimPopup(type, cards);
}

void F::OpenCollectionClaim(const std::string& collectionKey, const std::vector<CurrencyDisplayData>& currencies) {
  G::uiRoot->OpenCollectionClaimPopup(collectionKey, currencies);
}

void F::OpenInviteFriendsUI() { Detach(G::uiRoot->OpenInviteFriendsPopup()); }

// Does nothing while the window is closed.
void F::UpdateInviteFriendsUI() {
  if (const auto window = G::uiRoot->InviteFriendsUi.IfOpen()) window->OnInviteFriendsUpdated();
}

// The event spa's two last-chance popups step aside while the shop covers them, and come back when it closes.
void F::ShowTimeLimitedSpaOutOfTimePopup(bool flag) {
  // Fetched with GetWindow and not IfOpen, because the popup has to be reached while it is hidden,
  // too. The result is used without a test, so raise this signal only when the popup exists.
  const auto popup = G::uiRoot->timeLimitedSpaOutOfTimePopup.GetWindow();
  if (flag) {
    Detach(popup->Reshow());
  } else {
    Detach(popup->Hide());
  }
}

void F::ShowTimeLimitedSpaRetryPopup(bool flag) {
  const auto popup = G::uiRoot->timeLimitedSpaRetryPopup.GetWindow();
  if (flag) {
    // Filled in before it is shown, so that the popup doesn't come up with what it held before it
    // was hidden. The out-of-time popup above has a Reshow instead and needs no such step here.
    popup->Setup();
    Detach(popup->Show());
  } else {
    Detach(popup->Hide());
  }
}
