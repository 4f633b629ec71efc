// The windows of the saga that the hub opens by name.
#include "app/g.h"
#include "meta/saga/spa_rank_info_popup.h"
#include "meta/saga/spa_rank_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"

void UIRoot::ShowSpaRankPopup(SpaRankOpenSource source) {
  const auto popup = spaRankPopup.GetWindow();
  popup->Setup(source);
  Detach(popup->Show());
}

void UIRoot::ShowSpaRankInfoPopup() {
  const auto popup = spaRankInfoPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}
