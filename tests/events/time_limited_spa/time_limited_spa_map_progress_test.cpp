// The event map's things that grow with its milestones: each takes the look of the milestone reached, from the
// first visit on, and the next look comes with the claim of the chest that reaches it.
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "events/time_limited_spa/tls_saga_map_object_progress.h"
#include "events/time_limited_spa/tls_saga_map_scroller.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "meta/saga/saga_map_location_view.h"
#include "support/engine_test.h"

namespace {

using ObjectProgress = EngineTest;

// Looks for the milestones 1, 3 and 4, as a map may give them: a milestone between two looks keeps the earlier, and
// one before the first look shows the first.
TEST_F(ObjectProgress, TheLookOfTheLastMilestoneNotAboveTheOneReachedComesOnAndTheOthersStayAsTheyWere) {
  struct Row {
    int milestone;
    const char* switchedOn;
  };
  for (const Row row : {Row{-1, "Look1"}, Row{0, "Look1"}, Row{1, "Look1"}, Row{2, "Look1"}, Row{3, "Look3"},
                        Row{4, "Look4"}, Row{9, "Look4"}}) {
    const auto thing = Spawn(R"(
      <Node component="TLSSagaMapObjectProgress">
        <visualProgress milestoneIndex="1" visualObject="#Look1"/>
        <visualProgress milestoneIndex="3" visualObject="#Look3"/>
        <visualProgress milestoneIndex="4" visualObject="#Look4"/>
        <Node name="Look1" active="false"/><Node name="Look3" active="false"/><Node name="Look4"/>
      </Node>)");
    thing->Find("Look4")->SetActive(std::string(row.switchedOn) == "Look4");
    thing->GetComponent<TLSSagaMapObjectProgress>()->SetVisualProgression(row.milestone);
    for (const char* look : {"Look1", "Look3", "Look4"}) {
      EXPECT_EQ(thing->Find(look)->ActiveSelf(), std::string(look) == row.switchedOn)
          << look << " at milestone " << row.milestone;
    }
  }
  // A look already on stays on when a later one comes.
  const auto thing = Spawn(R"(
    <Node component="TLSSagaMapObjectProgress">
      <visualProgress milestoneIndex="0" visualObject="#Look0"/>
      <visualProgress milestoneIndex="1" visualObject="#Look1"/>
      <Node name="Look0"/><Node name="Look1" active="false"/>
    </Node>)");
  thing->GetComponent<TLSSagaMapObjectProgress>()->SetVisualProgression(1);
  EXPECT_TRUE(thing->Find("Look0")->ActiveSelf());
  EXPECT_TRUE(thing->Find("Look1")->ActiveSelf());
}

class TlsMapProgress : public TimeLimitedSpaTest {
 protected:
  static Ref<SceneObject> Garden() {
    return G::tlsSagaMapWindow->mapScroller->locationView->Owner()->Find("Land/Garden");
  }
  static std::vector<bool> GardenLooks() {
    std::vector<bool> looks;
    const auto garden = Garden();
    for (int look = 0; look < 4; ++look) looks.push_back(garden->Find("Garden" + std::to_string(look))->ActiveSelf());
    return looks;
  }
};

TEST_F(TlsMapProgress, TheHousesGardenBloomsWithEachChestClaimedAndNotBefore) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  EXPECT_THAT(GardenLooks(), testing::ElementsAre(true, false, false, false));
  Sized("tls_map_garden_first_block");

  WinTheFirstBlock();
  // The fifth level is won but its chest still waits: the garden waits with it.
  EXPECT_THAT(GardenLooks(), testing::ElementsAre(true, false, false, false));
  Play(
      "tap tlsSagaMapWindow/Chest1\nuntil MapChestClaim\nwait 2\ntap MapChestClaim/claimButton\n"
      "until tlsSagaMapWindow/Level10\nwait 3");
  EXPECT_THAT(GardenLooks(), testing::ElementsAre(true, true, false, false));

  // The map has gone on to the next block; the picture goes back to the house, once the event's offer is closed.
  Play(
      "until SpecialOffer_TLS_1/closeButton\nwait 1\ntap SpecialOffer_TLS_1/closeButton\n"
      "until TimeLimitedSpaPreLevelPopup/btnClose\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnClose\nwait 2");
  G::tlsSagaMapWindow->mapScroller->ZoomTo(Garden(), 1, 0, false);
  Sized("tls_map_garden_second_block");
}

// Each visit builds the map anew: it shows the look of the block in play, and a chest that waits holds its look back.
TEST_F(TlsMapProgress, AVisitShowsTheLookOfTheLastChestClaimed) {
  StartAt(kUnlockedLevel);
  Saved().currentLevel = Saved().maxReachedLevel = 16;
  Saved().chestClaimedId = 2;
  EnterEvent();
  EXPECT_THAT(GardenLooks(), testing::ElementsAre(false, false, true, false));
  G::tlsSagaMapWindow->mapScroller->ZoomTo(Garden(), 1, 0, false);
  Sized("tls_map_garden_chest_3_waiting");
}

}  // namespace
