// Opens the windows that lead into a level.
#include "app/g.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_window_adapter.h"

Task<> UIRoot::OpenPreLevelPopup(PrelevelViewData viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                                 Action onCloseCallback) {
  // Without energy the energy window takes the place of the level's, and neither callback is kept
  // or called.
  if (!hasEnergy) co_return co_await OpenEnergyInfoPopup();
  const auto adapter = PreLevelAdapterUI.GetWindow();
  co_await adapter->SetUp(viewData, isRetryLevel, std::move(onPlayCallback), std::move(onCloseCallback));
  // SetUp may have taken several frames, in which the adapter can have been destroyed, so it is
  // tested again before use.
  if (adapter) Detach(adapter->Show());
}

Task<> UIRoot::TryOpenPreLevelPopup(PrelevelViewData viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                                    Action onCloseCallback) {
  // The request is dropped rather than queued: its callbacks never run, and the caller isn't told.
  if (G::popupHandler->HasAnyOpenPopups()) co_return;
  co_await OpenPreLevelPopup(viewData, hasEnergy, isRetryLevel, std::move(onPlayCallback), std::move(onCloseCallback));
}
