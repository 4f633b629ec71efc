// The lobby's offer badges: those made for each kind of offer, and the piggy bank's, in their slots.
#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "offers/piggy_bank/piggy_lobby_badge.h"
#include "offers/piggy_bank/piggy_service.h"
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

// A caption under a badge's disc reads on the map, not on the disc's foot: "Bundle" stood over it, and "Chain"
// touched it.
TEST_F(OfferBadgesTest, TheCaptionsStandUnderTheirDiscsAndOverTheirTimers) {
  StartAt(game, 60);
  Play("until playButton\nwait 3");
  // The gap between two boxes one above the other, whichever way the screen's y runs.
  const auto gapBelow = [](const Rect& upper, const Rect& lower) {
    return upper.Center().y > lower.Center().y ? upper.min.y - lower.max.y : lower.min.y - upper.max.y;
  };
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const float unit = std::min(width / 2436.0f, height / 1125.0f);
    for (const auto& [disc, caption, timer] :
         {std::tuple{"managerBundleBadge", "saleTag", false}, std::tuple{"chainedOfferBadge", "txtTitle", true}}) {
      const std::string where = fmt::format("{} at {}x{}", disc, width, height);
      const auto part = [disc](const char* name) { return OnScreen::Find(fmt::format("{}/{}", disc, name)); };
      const auto discRect = OnScreen::RectOf(part(disc));
      const auto captionRect = OnScreen::RectOf(part(caption));
      ASSERT_TRUE(discRect && captionRect) << where;
      EXPECT_GE(gapBelow(*discRect, *captionRect), 4 * unit) << where;
      if (timer) {
        // The timer's chip comes last in the badge.
        const auto badge = part(caption)->Parent();
        const auto timerRect = OnScreen::RectOf(badge->Child(badge->ChildCount() - 1));
        ASSERT_TRUE(timerRect) << where;
        EXPECT_GE(gapBelow(*captionRect, *timerRect), 0) << where;
      }
    }
  }
}

}  // namespace
