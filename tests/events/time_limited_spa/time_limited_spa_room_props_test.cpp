// The event's room keeps its front row clear where the level's hand buttons stand at the widest screen: in a front
// corner a lantern or a barrel stood under them, in every theme.
#include <gtest/gtest.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "support/room_props.h"

namespace {

class TlsRoomProps : public TimeLimitedSpaTest, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_P(TlsRoomProps, NoPropStandsUnderTheHandButtons) {
  Screen::Resize(2436, 1125);
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  ASSERT_EQ(Saved().bundleId, GetParam());
  EnterEvent();
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\n"
      "tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 2");
  ExpectNoPropUnderTheHandButtons(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Themes, TlsRoomProps, testing::Values("Halloween", "Thanksgiving", "Christmas", "General1"));

}  // namespace
