// The wellness offer as a player meets it: its badge comes after the first interstitial from level 20, counts its
// own two days down across restarts, and once bought makes way for the luxury offer.
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"
#include "ui/lobby/lobby_ui.h"

namespace {

using enum CurrencyType;

class WellnessOfferTest : public GameTest {
 protected:
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(WellnessOfferTest, ItCountsItsTwoDaysAcrossRestartsAndItsPurchaseMakesWayForLuxury) {
  StartAt(game, 20);
  Play("until playButton\nwait 2");
  EXPECT_FALSE(Sees("offerBadge_wellness")) << "not before the first interstitial";
  // The first interstitial has played, which the adverts' own tests play through.
  G::userData->AdData.InterstitialUnlocked = true;
  G::userData->AdData.InterstitialAdsTotal = 1;
  G::lobbyUI->SetupBadges();
  Play("until offerBadge_wellness\nexpect offer_popup_wellness_badge \"1d 23h\"\nwait 1");
  EXPECT_FALSE(Sees("offerBadge_luxury")) << "one starter at a time";

  Play("skip 7200\nwait 2");
  KillAndBoot();
  Play("until offerBadge_wellness\nexpect offer_popup_wellness_badge \"1d 21h\"");

  const int64_t gems = Count(Gems), coins = Count(Coins);
  Play(R"(tap offerBadge_wellness
          until SpecialOfferWindow/button
          wait 1
          tap SpecialOfferWindow/button
          until StoreSheet
          tap buyButton
          until-gone SpecialOfferWindow
          wait 3)");
  EXPECT_EQ(Count(Gems), gems + 500);
  EXPECT_EQ(Count(Coins), coins + 15000);
  // The thanks close, and the next starter offer takes the badge; it shows once a slot of its side is free.
  Play("tap \"Great!\"\nwait 2");
  EXPECT_FALSE(Sees("offerBadge_wellness"));
  EXPECT_TRUE(G::lobbyUI->Owner()->FindDescendant("offer_popup_luxury_badge"));
}

}  // namespace
