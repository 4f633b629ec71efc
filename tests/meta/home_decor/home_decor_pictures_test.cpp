// The home's windows in each language at the widest and the squarest screen, walked as a player meets them: the
// unlock, the room, the panel over a slot before and after a piece is chosen, the shop, the house selection, a finished
// room's reward and the mentor's words over it, the won piece and the rent of a finished house. None may show a text in
// English in French or Japanese.
#include "app/g.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/window_pictures.h"
#include "ui/hub/ui_root.h"

namespace {

class HomeDecorPictures : public WindowPicturesTest {};

TEST_P(HomeDecorPictures, EveryHomeWindowReadsInTheLanguage) {
  StartAt(45);
  G::userData->Currencies.Stars = 44;
  G::userData->Tutorial.StartTutorial(TutorialType::HomeDecorTeaser);
  G::userData->Tutorial.FinishTutorial(TutorialType::HomeDecorTeaser);
  G::uiRoot->ShowHomeDecorUnlockPopup();
  Play("until HomeDecorUnlockPopup\nwait 1");
  Pictured("home_unlock");
  Play("tap unlockButton\nuntil HomeDecorRoomView\nwait 4");
  Pictured("home_room_first_visit");
  while (Sees("Dialog")) Play("tap Dialog\nwait 1");
  G::userData->Currencies.Stars = 60;
  Play("wait 1");
  Pictured("home_room_empty");

  // Before a piece is chosen the confirm button is greyed, and still a check beside the strip's close button.
  Play("tap SlotMark1\nuntil homeDecorShopSmallPanel\nwait 1.5");
  Pictured("home_panel_nothing_chosen");
  Play("tap Item0\nwait 1.5");
  Pictured("home_panel_over_slot");
  Play("tap confirmButton\nwait 3");
  while (Sees("Dialog")) Play("tap Dialog\nwait 1");

  Play("tap homeDecorShopButton\nuntil HomeDecorShopPopup\nwait 2");
  Pictured("home_shop");
  Play("tap HomeDecorShopPopup/closeButton\nuntil-gone HomeDecorShopPopup\nwait 1");

  Play("tap changeRoomButton\nuntil HomeDecorRoomSelectionPopup\nwait 2");
  Pictured("home_house_selection");
  Play("tap HomeDecorRoomSelectionPopup/btnClose\nuntil-gone HomeDecorRoomSelectionPopup\nwait 1");

  // The rest of the room's mandatory slots, then its reward.
  for (const int slot : {0, 2, 3}) {
    Play(fmt::format(
        "tap SlotMark{}\nuntil homeDecorShopSmallPanel\nwait 1.5\ntap Item0\nwait 1.5\ntap confirmButton\nwait 3",
        slot));
    while (Sees("Dialog")) Play("tap Dialog\nwait 1");
  }
  Play("wait 4");
  Pictured("home_room_cut_in");
  Play("tap roomFinishedCutInTapAnywhereText\nuntil HomeDecorRoomCompletedPopup\nwait 1");
  Pictured("home_room_reward");
  Play("tap claimRoomRewardButton\nuntil-gone HomeDecorRoomCompletedPopup\nuntil Dialog\nwait 1");
  Pictured("home_room_done_lesson");
  while (Sees("Dialog")) Play("tap Dialog\nwait 1");
  Pictured("home_room_finished");

  Detach(G::uiRoot->ShowHomeDecorGetDecorationPopup({PlayerCurrency(CurrencyType::Furniture, 1, 0)}, true));
  Play("until HomeDecorGetDecorationPopup\nwait 1.5");
  Pictured("home_won_piece");
  Play("tap claimDecorationButton\nuntil-gone HomeDecorGetDecorationPopup\nwait 1");

  auto& home = HomeDecorManager::Data();
  home.HouseProgressDatas.clear();
  for (int room = 0; room < 5; ++room) home.HouseProgressDatas.push_back({{0, room}, true});
  home.lastUnlockedHouseInfo = {1, 0};
  home.locationLastClaimOfflineEarning = {G::time->NowUnixTimeStamp() - 4000};
  G::uiRoot->ShowHomeDecorRoomSelectionPopup();
  Play("until HomeDecorRoomSelectionPopup\nwait 6");
  Pictured("home_rent");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(HomeDecorPictures);

}  // namespace
