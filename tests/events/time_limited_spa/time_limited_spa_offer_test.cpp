// The event spa's offer in the lobby: its badge in the tier's own look with the tier's countdown, the tier's window
// that it opens, and the badge gone once the tier's time has passed.
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/save/offer_records.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/time_manager.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class TlsOffer : public TimeLimitedSpaTest, public testing::WithParamInterface<const char*> {};

TEST_P(TlsOffer, TheLobbyBadgeOpensTheTiersWindowAndGoesWhenTheTiersTimeHasPassed) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  Saved().currentLevel = G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
  G::timeLimitedSpaManager->CheckTlsOffer();
  ASSERT_EQ(TimeLimitedSpaManager::OfferData().tier, 1);
  Play("until tlsOfferBadge\nwait 2");
  Sized(fmt::format("tls_offer_badge_{}", GetParam()));
  Play("tap tlsOfferBadge\nuntil SpecialOffer_TLS_1/closeButton\nwait 2");
  Sized(fmt::format("tls_offer_{}", GetParam()));
  Play("tap SpecialOffer_TLS_1/closeButton\nuntil-gone SpecialOffer_TLS_1\nwait 1");
  // The badge counts down to the tier's end, and puts itself away there.
  TimeLimitedSpaManager::OfferData().expireTime = G::time->NowDateTime().AddSeconds(3).ticks;
  G::lobbyUI->SetOfferBadgeViews();
  Play("wait 1");
  EXPECT_TRUE(Sees("tlsOfferBadge"));
  Play("wait 4");
  EXPECT_FALSE(Sees("tlsOfferBadge"));
}

INSTANTIATE_TEST_SUITE_P(Themes, TlsOffer, testing::Values("Halloween", "General1"));

}  // namespace
