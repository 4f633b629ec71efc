// The lobby's offer badges: those made for each kind of offer, and the piggy bank's, in their slots.
#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/scene/scene_object.h"
#include "offers/piggy_lobby_badge.h"
#include "offers/piggy_service.h"
#include "support/game_test.h"
#include "ui/hub/hud_view.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class OfferBadgesTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 31\nuntil playButton\nwait 1"); }

  static Ref<HUDView> Piggy() { return G::lobbyUI->piggyBadge; }
  static bool Shown(const Ref<HUDView>& badge) { return badge->Owner()->ActiveSelf(); }
};

TEST_F(OfferBadgesTest, ThePiggyBadgeTakesItsSlotFromLevelThirty) {
  ASSERT_TRUE(Piggy());
  EXPECT_TRUE(Shown(Piggy()));
  EXPECT_THAT(G::lobbyUI->ActiveRightBadges(), testing::Contains(Piggy()));
  EXPECT_TRUE(Sees("piggyBadgeButton"));
  // A tap opens its window.
  Play("tap piggyBadgeButton\nuntil PiggyWindow");
}

TEST_F(OfferBadgesTest, ABadgeThatLostItsSlotAndThenRanOutStaysHidden) {
  // A badge that beats the piggy bank in both of its slots.
  const auto rival = SceneObject::Create("rival")->AddComponent<HUDView>();
  rival->priorities = {0, 0, 1, 1};
  G::lobbyUI->AddToRightBadgesSortingList(rival);
  G::lobbyUI->SortRightBadges();
  ASSERT_FALSE(Shown(Piggy())) << "it lost its slot";

  // The pot runs out, and the lobby sets its badges up again without emptying the slots.
  G::userData->OfferCache.CacheData.push_back({.OfferId = 814, .ExpireTime = 1});
  G::piggyService->SetLastChanceOfferToCurrentOffer();
  ASSERT_FALSE(G::piggyService->IsPiggyActive(false));
  G::lobbyUI->OnSpecialOfferUpdated();
  StepFrames(2);

  // Once the rival goes, the slot must not fall to the badge of a pot that has ended.
  rival->Owner()->SetActive(false);
  G::lobbyUI->SortRightBadges();
  G::lobbyUI->SortRightBadges();
  EXPECT_FALSE(Shown(Piggy()));
  EXPECT_THAT(G::lobbyUI->ActiveRightBadges(), testing::Not(testing::Contains(Piggy())));
}

}  // namespace
