// Opens the windows of the home.
#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "data/save/home_decor_data.h"
#include "meta/home_decor/home_decor_shop_popup.h"
#include "meta/home_decor/ui/home_decor_get_decoration_popup.h"
#include "meta/home_decor/ui/home_decor_info_popup.h"
#include "meta/home_decor/ui/home_decor_room_completed_popup.h"
#include "meta/home_decor/ui/home_decor_room_selection_popup.h"
#include "meta/home_decor/ui/home_decor_unlock_popup.h"
#include "meta/saga/saga_map_service.h"
#include "ui/hub/ui_root.h"

// Setup comes first because it picks the texts and buttons for the current balance. Show is
// detached, so the caller does not wait for the opening.
void UIRoot::ShowHomeDecorUnlockPopup() {
  const auto popup = homeDecorUnlockPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

// Setup is awaited, so the popup is not shown before it is filled. Awaiting this method therefore
// covers the preparation but not the showing. The arguments are taken by value because the
// coroutine can be suspended after the caller's own objects are gone.
Task<> UIRoot::ShowHomeDecorRoomCompletedPopup(HouseInfoData infoData, std::vector<CurrencyDisplayData> rewards) {
  const auto popup = homeDecorRoomCompletedPopup.GetWindow();
  co_await popup->Setup(infoData, rewards);
  Detach(popup->Show());
}

void UIRoot::ShowHomeDecorRoomSelectionPopup() {
  const auto popup = homeDecorRoomSelectionPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

void UIRoot::ShowHomeDecorInfoPopup(HouseInfoData infoData) {
  const auto popup = homeDecorInfoPopup.GetWindow();
  popup->Setup(infoData);
  Detach(popup->Show());
}

void UIRoot::ShowHomeDecorShopPopup() {
  const auto popup = homeDecorShopPopup.GetWindow();
  popup->Setup("");
  Detach(popup->Show());
}

// ShowPurchases must finish before Show starts, as with the room completed popup.
Task<> UIRoot::ShowHomeDecorGetDecorationPopup(std::vector<CurrencyDisplayData> rewards, bool fromGacha) {
  const auto popup = homeDecorGetDecorationPopup.GetWindow();
  co_await popup->ShowPurchases(rewards, fromGacha);
  Detach(popup->Show());
}

// Turns plain currencies into display data in the popup's reward style, keeping their order, and
// hands over to the overload above. An empty list is passed on as an empty list.
Task<> UIRoot::ShowHomeDecorGetDecorationPopup(std::vector<PlayerCurrency> rewards, bool fromGacha) {
  std::vector<CurrencyDisplayData> shown;
  for (const PlayerCurrency& reward : rewards) {
    shown.push_back(CurrencyDisplayData::AsCurrency(reward, HomeDecorGetDecorationPopup::RewardStyle()));
  }
  co_await ShowHomeDecorGetDecorationPopup(shown, fromGacha);
}
