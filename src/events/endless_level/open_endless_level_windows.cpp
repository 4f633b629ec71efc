// The hub's openers of the endless level's windows.
#include "app/g.h"
#include "events/endless_level/endless_level_chest_claim.h"
#include "events/endless_level/endless_level_popups.h"
#include "events/endless_level/endless_level_pre_level_popup.h"
#include "ui/hub/ui_root.h"

void UIRoot::ShowEndlessLevelInfoPopup() {
  const auto popup = endlessLevelInfoPopup.GetWindow();
  // With no window to show, the request is dropped quietly.
  if (!popup) return;
  popup->Setup();
  Detach(popup->Show());
}

Task<> UIRoot::ShowEndlessLevelPreLevelPopup(Action onPlayCallback, Action onCloseCallback) {
  const auto popup = endlessLevelPreLevelPopup.GetWindow();
  if (!popup) co_return;
  // SetUp loads pictures and must finish first, or the window would appear with its former
  // contents.
  co_await popup->SetUp(std::move(onPlayCallback), std::move(onCloseCallback));
  // Tested again because the window may have been destroyed while SetUp was waiting; SetUp itself
  // returns normally in that case.
  if (popup) Detach(popup->Show());
}

void UIRoot::ShowEndlessLevelTeaserPopup() {
  const auto popup = endlessLevelTeaserPopup.GetWindow();
  if (!popup) return;
  // This Setup does not wait for anything, so the popup needs no second test before Show.
  popup->Setup();
  Detach(popup->Show());
}

Task<> UIRoot::ShowEndlessLevelChestClaimPopup(std::vector<CurrencyDisplayData> currencies, int visualIndex) {
  const auto popup = endlessLevelChestClaimPopup.GetWindow();
  if (!popup) co_return;
  co_await popup->SetUp(std::move(currencies), visualIndex);
  if (popup) Detach(popup->Show());
}
