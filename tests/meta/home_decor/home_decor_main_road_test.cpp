// The home as a player first meets it: stars from wins, the lobby's door, the unlock, the first room and its slots.
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "engine/core/date_time.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_test.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

namespace {

class MainRoad : public HomeDecorTest {
 protected:
  // From level 45 into the first room, every mandatory slot filled, its reward claimed, up to the lesson that points
  // at the rooms button; the lessons named are left unseen as well.
  void FinishTheFirstRoomUpToItsLesson(std::initializer_list<TutorialType> unseen = {}) {
    StartAt(45);
    G::userData->Tutorial.ResetTutorial(TutorialType::HomeDecorSelectRoom);
    for (const TutorialType lesson : unseen) G::userData->Tutorial.ResetTutorial(lesson);
    EnterLatestRoom();
    SetStars(50);
    for (const int slot : {0, 1, 2, 3}) DecorateSlot(slot);
    Play("wait 1\ntap Dialog\nwait 5");
    Play("tap roomFinishedCutInTapAnywhereText\nuntil HomeDecorRoomCompletedPopup\nwait 1");
    Play("tap claimRoomRewardButton\nuntil-gone HomeDecorRoomCompletedPopup\nuntil Dialog\nwait 1\ntap Dialog");
    Play("until TutorialHighlight\nwait 2");
  }
};

TEST_F(MainRoad, TheUnlockSpendsItsStarsAndEntersTheFirstRoomWhichPaysItsFreeStarsOnce) {
  StartAt(45);
  EnterLatestRoom();
  Picture("room_empty");
  EXPECT_EQ(G::sceneLoader->StageType, StageType::HomeDecor);
  EXPECT_TRUE(HomeDecorManager::Data().unlocked);
  EXPECT_EQ(Stars(), 3);
  EXPECT_TRUE(G::homeDecorManager->IsRoomLoaded());
}

TEST_F(MainRoad, APreviewThenCancelRestoresTheSlotAndAConfirmChargesOnce) {
  StartAt(45);
  EnterLatestRoom();
  const auto room = G::homeDecorManager->currentRoomManager;
  ASSERT_TRUE(room);
  DecorateSlot(1, false);
  Picture("panel_over_slot");
  EXPECT_TRUE(room->SlotAt(1)->IsOccupied());
  Play("tap closeStripButton\nwait 3");
  EXPECT_FALSE(room->SlotAt(1)->IsOccupied());
  EXPECT_EQ(Stars(), 3);
  DecorateSlot(1);
  EXPECT_TRUE(room->SlotAt(1)->IsOccupied());
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(G::homeDecorManager->GetAppliedRoomSlotCount({0, 0}, true), 1);
  Picture("room_one_piece");
}

}  // namespace

namespace {

// What a placement paid and saved is there again after the game is killed and started anew.
TEST_F(MainRoad, AConfirmedPieceSurvivesAKillAndItsPriceIsNotTakenAgain) {
  StartAt(45);
  EnterLatestRoom();
  DecorateSlot(1);
  ASSERT_EQ(Stars(), 0);
  game.Quit();
  game.Boot();
  Play("until playButton\nwait 2");
  const auto& home = HomeDecorManager::Data();
  ASSERT_EQ(home.appliedDecorationData.size(), 1u);
  EXPECT_EQ(home.appliedDecorationData[0].slotIndex, 1);
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(home.freeStarsGiven);
}

// An extra slot pays its gems the first time it is filled, and nothing when its piece is changed.
TEST_F(MainRoad, AnOptionalSlotPaysThreeGemsOnce) {
  StartAt(60);
  EnterLatestRoom();
  SetStars(50);
  const int64_t gems = G::userData->Currencies.Gems;
  DecorateSlot(5);  // the plant, an extra
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 3);
  DecorateSlot(5, true, 1);
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 3);
}

// Filling the last mandatory slot plays the cut-in, pays the room's row once and opens the next room.
TEST_F(MainRoad, TheLastMandatorySlotFinishesTheRoomPaysItsRewardAndOpensTheNextRoom) {
  StartAt(45);
  EnterLatestRoom();
  SetStars(50);
  const int64_t gems = G::userData->Currencies.Gems;
  const int64_t coins = G::playerCurrencyService->GetCount(CurrencyType::Coins);
  for (const int slot : {0, 1, 2}) DecorateSlot(slot);
  Picture("room_half_done");
  EXPECT_FALSE(G::homeDecorManager->IsRoomMandatoryCompleted(0, 0));
  DecorateSlot(3);
  Play("wait 1");
  Picture("placement_dialog");
  Play("tap Dialog\nwait 1");
  EXPECT_TRUE(G::homeDecorManager->IsRoomMandatoryCompleted(0, 0));
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 1250);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins), coins + 20000);
  EXPECT_TRUE(HomeDecorManager::Data().lastUnlockedHouseInfo.IsEquals({0, 1}));
  Play("wait 4");
  Picture("room_cut_in");
  Play("tap roomFinishedCutInTapAnywhereText\nuntil HomeDecorRoomCompletedPopup\nwait 1");
  Picture("room_completed_popup");
  Play("tap claimRoomRewardButton\nuntil-gone HomeDecorRoomCompletedPopup\nwait 3");
  Picture("room_finished");
  // Nothing is paid twice, whatever is placed in the finished room afterwards.
  G::homeDecorManager->UpdateRoomMandatoryProgress(0, 0);
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 1250);
}

// The last room of a house finished in play completes the house, and its rent is counted from that moment: a star
// after 334 seconds, none a second earlier.
TEST_F(MainRoad, AHouseFinishedInPlayEarnsRentFromItsCompletion) {
  StartAt(45);
  auto& home = HomeDecorManager::Data();
  for (int room = 0; room < 4; ++room) home.HouseProgressDatas.push_back({{0, room}, true});
  home.lastUnlockedHouseInfo = {0, 4};
  EnterLatestRoom();
  ASSERT_TRUE(G::homeDecorManager->currentOpenedRoom.IsEquals({0, 4}));
  Play("tap Dialog\nwait 1");  // the welcome to a room seen for the first time
  SetStars(50);
  ASSERT_TRUE(home.locationLastClaimOfflineEarning.empty());
  for (const int slot : {0, 1, 2, 3}) DecorateSlot(slot);
  if (Sees("Dialog")) Play("tap Dialog\nwait 1");
  const int64_t completed = G::time->NowUnixTimeStamp();
  ASSERT_TRUE(G::homeDecorManager->IsHouseCompleted(0));
  EXPECT_TRUE(home.lastUnlockedHouseInfo.IsEquals({1, 0}));
  ASSERT_EQ(home.locationLastClaimOfflineEarning.size(), 1u);
  EXPECT_NEAR(home.locationLastClaimOfflineEarning[0], completed, 5);

  WallClock::Skip(TimeSpan::FromSeconds(home.locationLastClaimOfflineEarning[0] + 333 - completed));
  EXPECT_FALSE(G::homeDecorManager->IsOfflineEarningClaimable(0));
  WallClock::Skip(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(G::homeDecorManager->IsOfflineEarningClaimable(0));
  EXPECT_EQ(G::homeDecorManager->GetClaimableStars(0), 1);
}

// The lesson after the first finished room points at the rooms button: a tap on it opens the room list and ends the
// lesson, and the way back to the map works again afterwards.
TEST_F(MainRoad, TheChooseARoomLessonEndsOnATapOnTheRoomsButtonAndLeavesTheWayOut) {
  FinishTheFirstRoomUpToItsLesson();
  Picture("choose_a_room_lesson");
  EXPECT_FALSE(Overlap("changeRoomTooltipText", "changeRoomButton"));
  Play("tap changeRoomButton\nuntil HomeDecorRoomSelectionPopup\nwait 2");
  EXPECT_FALSE(G::tutorialService->IsRunning());
  EXPECT_FALSE(Sees("TutorialHighlight"));
  EXPECT_TRUE(G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorSelectRoom, true));
  Play("tap HomeDecorRoomSelectionPopup/btnClose\nuntil-gone HomeDecorRoomSelectionPopup\nwait 2");
  Play("tap homeDecorBackButton\nuntil playButton");
  EXPECT_EQ(G::sceneLoader->StageType, StageType::Lobby);
}

// The new-room lesson plays with the lobby's lessons once the first room is finished. Back in the lobby, with the room
// list opened and closed, it is shown there: Venia's line, then the lobby's home button, whose tap leads into the home.
TEST_F(MainRoad, BackInTheLobbyTheNewRoomLessonLeadsToTheHome) {
  FinishTheFirstRoomUpToItsLesson({TutorialType::HomeDecorNewRoom});
  Play("tap changeRoomButton\nuntil HomeDecorRoomSelectionPopup\nwait 2");
  Play("tap HomeDecorRoomSelectionPopup/btnClose\nuntil-gone HomeDecorRoomSelectionPopup\nwait 2");
  Play("tap homeDecorBackButton\nuntil playButton\nuntil Dialog\nwait 1");
  Picture("new_room_lesson_line");
  Play("expect Dialog \"A new room is ready in your home. Let us go and decorate it!\"\nwait 1.5\ntap Dialog");
  Play("until TutorialHighlight\nwait 2");
  Picture("new_room_lesson_points_home");
  EXPECT_FALSE(G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorNewRoom, true));
  Play("tap homeDecorButton\nuntil-gone TutorialHighlight\nwait 1");
  EXPECT_TRUE(G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorNewRoom, true));
  Play("until homeDecorBackButton");
  EXPECT_EQ(G::sceneLoader->StageType, StageType::HomeDecor);
}

// A popup that opens and closes over the room while its finish plays (a reward the lobby still had to show) leaves
// the cut-in to run on to the room's reward.
TEST_F(MainRoad, APopupOverTheRoomWhileItsFinishPlaysDoesNotHoldTheFinishUp) {
  StartAt(45);
  EnterLatestRoom();
  SetStars(50);
  for (const int slot : {0, 1, 2, 3}) DecorateSlot(slot);
  Play("wait 1\ntap Dialog\nwait 0.5");
  F::HideUI(true);
  Play("wait 1");
  F::HideUI(false);
  Play("until roomFinishedCutInTapAnywhereText\nwait 1\ntap roomFinishedCutInTapAnywhereText");
  Play("until HomeDecorRoomCompletedPopup\nwait 1\ntap claimRoomRewardButton\nuntil-gone HomeDecorRoomCompletedPopup");
  Play("until Dialog\nwait 1\ntap Dialog\nwait 3\ntap homeDecorBackButton\nuntil playButton");
  EXPECT_EQ(G::sceneLoader->StageType, StageType::Lobby);
}

}  // namespace

namespace {

// A player on the way every new player takes: the lobby's lesson points at the home, the unlock opens the first room,
// and the room's lessons play one after another.
class FirstVisit : public HomeDecorTest {
 protected:
  // Back in the lobby at level 40 with the stars of the unlock, never having been home nor heard of it.
  // With the counters held as a level's end leaves them, when the player comes home before the lobby has flown in
  // that level's gains.
  void ComeHomeForTheFirstTime(bool countersHeldForTheLobby = false) {
    StartAt(40);
    for (const TutorialType lesson :
         {TutorialType::HomeDecorUnlock, TutorialType::HomeDecorIntro, TutorialType::HomeDecorDecorate,
          TutorialType::HomeDecorMakeUpTable, TutorialType::HomeDecorBed, TutorialType::HomeDecorRoomCompleted,
          TutorialType::HomeDecorSelectRoom, TutorialType::HomeDecorNewRoom, TutorialType::HomeDecorOptionalSlot,
          TutorialType::HomeDecorDecorateFinished, TutorialType::HomeDecorNewHouse}) {
      G::userData->Tutorial.ResetTutorial(lesson);
    }
    SetStars(40);
    G::Save(false);
    Play("restart\nuntil Dialog\nwait 1");
    if (countersHeldForTheLobby) G::currencyTweens->FreezeAllDisplayValue(true);
    Picture("lobby_lesson_line");
    Play("tap tapToContinue\nuntil TutorialHighlight\nwait 2");
    Picture("lobby_lesson_points_home");
    Play("tap homeDecorButton\nuntil HomeDecorUnlockPopup\nwait 1\ntap unlockButton\nuntil HomeDecorRoomView\nwait 4");
  }
};

TEST_F(FirstVisit, TheLobbysLessonLeadsIntoTheRoomWhoseFirstLessonPointsAtTheFirstSlot) {
  ComeHomeForTheFirstTime();
  ASSERT_TRUE(Sees("Dialog"));
  Picture("room_welcome");
  Play("tap Dialog\nwait 3");
  Play("expect Dialog \"Pick a spot and choose something lovely for it.\"");
  // The words come alone: nothing darkens them, and a tap on them lets the finger come.
  EXPECT_FALSE(Sees("TutorialHighlight"));
  Picture("room_lesson_line");
  Play("tap Dialog\nuntil-gone Dialog\nuntil Finger\nwait 1");
  Picture("room_lesson_points_at_slot");
  EXPECT_TRUE(Overlap("Finger", "SlotMark0"));
  Play("tap SlotMark0\nuntil homeDecorShopSmallPanel\nwait 1.5");
  EXPECT_TRUE(G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorDecorate, true));
  EXPECT_FALSE(Sees("TutorialHighlight"));
  EXPECT_EQ(Stars(), 3);
  Play("expect starCountText \"3\"");
  Picture("room_after_the_first_lesson");
  // The extras' lesson waits for the first piece, and then for the words about it.
  EXPECT_FALSE(G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorOptionalSlot, false));
  Play("tap Item0\nwait 1.5\ntap confirmButton\nwait 1");
  Play("expect Dialog \"Beautiful! Your home looks wonderful.\"");
  Play("tap Dialog\nwait 3");
  Play("expect Dialog \"Some spots are extras: decorate them for a bonus.\"");
  Picture("extras_lesson_line");
  Play("tap Dialog\nuntil-gone Dialog\nuntil Finger\nwait 1");
  Picture("extras_lesson_points");
  EXPECT_TRUE(Sees("TutorialHighlight"));
}

TEST_F(FirstVisit, ARoomEnteredBeforeTheLobbyHasFlownALevelsGainsCountsItsStarsAsTheyAre) {
  ComeHomeForTheFirstTime(/*countersHeldForTheLobby=*/true);
  Play("tap Dialog\nwait 3\ntap Dialog\nuntil-gone Dialog\nuntil Finger\nwait 1");
  Play("expect starCountText \"0\"");
  Play("tap SlotMark0\nuntil homeDecorShopSmallPanel\nwait 1.5");
  EXPECT_EQ(Stars(), 3);
  Play("expect starCountText \"3\"");
}

// A game started again while the room's first lesson speaks keeps the free stars of that visit, and the lesson plays
// again at the next visit: a lesson left unfinished would hide those stars from the room's count for good.
TEST_F(FirstVisit, AGameStartedAgainDuringTheFirstLessonKeepsItsStarsAndPlaysTheLessonAgain) {
  ComeHomeForTheFirstTime();
  Play("tap Dialog\nwait 3");
  Play("expect Dialog \"Pick a spot and choose something lovely for it.\"");
  Play("restart\nuntil homeDecorButton\nwait 2\ntap homeDecorButton\nuntil HomeDecorRoomView\nuntil Dialog\nwait 1");
  Play("expect Dialog \"Pick a spot and choose something lovely for it.\"");
  EXPECT_EQ(Stars(), 3);
  Play("tap Dialog\nuntil-gone Dialog\nuntil Finger\nwait 1\ntap SlotMark0\nuntil homeDecorShopSmallPanel\nwait 1.5");
  EXPECT_TRUE(G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorDecorate, true));
  EXPECT_EQ(Stars(), 3);
}

}  // namespace
